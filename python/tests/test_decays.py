"""decay() and final_states() against meson-table --decay --csv and
--final-states, the same events from 1 and 8 threads and from a split run,
the events' random numbers against numpy's Philox, their errors,
plot_decays' three pictures, and meson-table's progress bar on a terminal
alone."""

import csv
import io
import math
import os
import pty
import subprocess
import sys

import numpy
import pytest

import zefmesons

FIELDS = ["event", "index", "parent", "pdg", "name", "status", "px", "py", "pz", "e"]


def tool_csv(meson_table, *args):
    out = subprocess.run([meson_table, "--csv", *args], check=True, capture_output=True,
                         text=True).stdout
    return list(csv.reader(io.StringIO(out)))


@pytest.mark.parametrize("meson,args,kwargs", [
    ("kaon+", ["-n", "300", "--seed", "5"], {"seed": 5}),
    ("eta_prime", ["-n", "200", "--momentum", "1200", "--stable="],
     {"momentum": 1200.0, "stable": ()}),
    ("kaon0L", ["-n", "200", "--first-event", "77", "--vertices", "--stable=pi0"],
     {"first_event": 77, "vertices": True, "stable": ["pi0"]}),
])
def test_decay_gives_the_tools_rows(meson_table, meson, args, kwargs):
    rows = tool_csv(meson_table, "--decay", meson, *args)
    n = int(args[1])
    array = zefmesons.decay(meson, n, **kwargs)
    assert list(array.dtype.names) == rows[0]
    assert len(array) == len(rows) - 1
    for record, row in zip(array, rows[1:]):
        # The CSV's doubles read back exactly: equal, not close.
        values = record.tolist()
        assert [str(v) for v in values[:6]] == row[:6], (meson, row)
        assert [float(v) for v in row[6:]] == list(values[6:]), (meson, row)


def test_decay_is_the_same_for_any_threads_and_split():
    whole = zefmesons.decay("kaon+", 20000, seed=3, threads=1)
    assert numpy.array_equal(whole, zefmesons.decay("kaon+", 20000, seed=3, threads=8))
    first = zefmesons.decay("kaon+", 7001, seed=3, threads=2)
    second = zefmesons.decay("kaon+", 12999, 3, None, 0.0, 4, first_event=7001)
    assert numpy.array_equal(numpy.concatenate([first, second]), whole)
    assert not numpy.array_equal(zefmesons.decay("kaon+", 100, seed=4), whole[:len(
        zefmesons.decay("kaon+", 100, seed=4))])


def test_decay_array_is_columnar():
    array = zefmesons.decay("pi0", 1000, seed=1)
    assert array.dtype.names == tuple(FIELDS)
    primaries = array[array["parent"] == -1]
    assert len(primaries) == 1000
    assert set(primaries["name"]) == {"pi0"}
    assert (primaries["status"] == 2).all()
    final = array[array["status"] == 1]
    assert set(final["name"]) <= {"gamma", "e-", "e+"}
    # Each event's final four-momenta add up to the pi0's.
    for column, expected in (("px", 0), ("e", 134.9766)):
        sums = numpy.bincount(final["event"], weights=final[column])
        assert numpy.allclose(sums, expected, atol=1e-9)


@pytest.mark.parametrize("meson,stable", [("kaon+", None), ("pi0", None), ("kaon0", ()),
                                          ("eta_prime", ["pi0"])])
def test_final_states_are_the_tools(meson_table, meson, stable):
    args = [meson_table, "--final-states", meson]
    if stable is not None:
        args.append("--stable=" + ",".join(stable))
    out = subprocess.run(args, check=True, capture_output=True, text=True).stdout
    states = zefmesons.final_states(meson, stable)
    assert len(states) == len(out.splitlines())
    for (names, probability), line in zip(states, out.splitlines()):
        words = line.split()
        assert float(words[0]) == pytest.approx(probability, rel=1e-5)
        assert tuple(words[3:]) == names
    assert sum(p for _, p in states) == pytest.approx(1, abs=1e-12)


@pytest.mark.parametrize("call,error,message", [
    (lambda: zefmesons.decay("kaonplus", 10), KeyError, "kaonplus"),
    (lambda: zefmesons.decay("D+", 10), ValueError, "D+: no decay table"),
    (lambda: zefmesons.decay("kaon+", 10, stable="pi0"), TypeError, "not a str"),
    (lambda: zefmesons.decay("kaon+", 10, stable=["bogus"]), ValueError,
     "no particle 'bogus' to keep stable"),
    (lambda: zefmesons.decay("kaon+", 10, momentum=-1.0), ValueError, "momentum"),
    (lambda: zefmesons.decay("pi0", 3, first_event=2**63 - 2), ValueError,
     "events beyond 9223372036854775807 do not fit the int64 event field"),
    (lambda: zefmesons.decay("pi0", 1, first_event=2**64 - 1), ValueError, "int64 event field"),
    (lambda: zefmesons.final_states("J/psi"), ValueError, "J/psi: no decay table"),
])
def test_decay_refuses(call, error, message):
    with pytest.raises(error, match=message.replace("+", r"\+").replace("/", "/")):
        call()


def test_plot_decays_draws_three_pictures(tmp_path):
    pytest.importorskip("matplotlib")
    talk = tmp_path / "talk" / "figures"  # made by the program
    result = subprocess.run([sys.executable, "-m", "zefmesons.plot_decays", "-n", "100000",
                             "-o", str(talk)], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    for name in ("kaon_3pi_dalitz.png", "pi0_dalitz_mee.png", "ke3_pion_energy.png"):
        picture = (talk / name).read_bytes()
        assert picture.startswith(b"\x89PNG"), name
    bad = subprocess.run([sys.executable, "-m", "zefmesons.plot_decays", "-n", "5"],
                         capture_output=True, text=True)
    assert bad.returncode == 2
    assert bad.stderr.startswith("zefmesons.plot_decays: ")
    # A directory that cannot be made fails at once, before any decay.
    blocked = tmp_path / "file"
    blocked.write_text("")
    unwritable = subprocess.run([sys.executable, "-m", "zefmesons.plot_decays",
                                 "-o", str(blocked / "figures")], capture_output=True, text=True)
    assert unwritable.returncode == 3
    assert unwritable.stderr.startswith("zefmesons.plot_decays: ")


def philox_uniforms(seed, event, lane, n):
    """Event `event`'s first n uniforms of `seed` from numpy's Philox4x64-10:
    the generator's key is (seed, 0) and the counter of the event's first
    four words (event, 0, lane, 0); numpy's Philox(key=k, counter=c) gives
    Random123's words at counter c + 1, the 256-bit counter's words least
    significant first. A uniform is a word's top 53 bits times 2^-53."""
    counter = (event + (lane << 128) - 1) % (1 << 256)
    words = numpy.random.Philox(key=seed, counter=counter).random_raw(n)
    return [(int(w) >> 11) * 2.0**-53 for w in words]


@pytest.mark.parametrize("seed,first_event", [
    (0, 0),
    (1, 0),
    (2**64 - 1, 2**32 + 7),
    (0x9E3779B97F4A7C15, 2**63 - 30),  # up to the event field's last, 2^63 - 1
])
def test_decay_draws_philox_as_numpy_does(seed, first_event):
    """pi0 at rest, 30 events: the first uniform chooses the channel
    (gamma gamma below 0.988, the table's ratio over its sum of 1), the next
    two the first photon's direction, cos(theta) = 2 u1 - 1 and
    phi = 2 pi u2, at p = M / 2 = 67.4883 MeV; with vertices the decay's
    proper time is -tau log(u) of the event's second stream (lane 1), u the
    word's top 53 bits plus a half, times 2^-53: t / -log(u) is one tau for
    every event. Momenta within 1e-12 relative (the same formula; sin and
    cos may differ in the last bit), tau within 1e-12."""
    n = 30
    array = zefmesons.decay("pi0", n, seed=seed, first_event=first_event, vertices=True)
    taus = []
    for event in range(first_event, first_event + n):
        rows = array[array["event"] == event]
        u = philox_uniforms(seed, event, 0, 3)
        assert (len(rows) == 3) == (u[0] < 0.988), (seed, event, u[0])
        if len(rows) == 3:
            cos = 2 * u[1] - 1
            sin = math.sqrt(1 - cos * cos)
            phi = 2 * math.pi * u[2]
            p = 134.9766 / 2
            photon = rows[1]
            expected = (p * sin * math.cos(phi), p * sin * math.sin(phi), p * cos)
            assert (photon["px"], photon["py"], photon["pz"]) == pytest.approx(
                expected, rel=1e-12, abs=1e-12 * p), (seed, event)
        (word,) = numpy.random.Philox(
            key=seed, counter=(event + (1 << 128) - 1) % (1 << 256)).random_raw(1)
        opened = ((int(word) >> 11) + 0.5) * 2.0**-53
        taus.append(rows[1]["t"] / -math.log(opened))
    assert taus == pytest.approx([taus[0]] * n, rel=1e-12)
    # The pi0's mean life, hbar / Gamma or its lifetime: 8.43e-8 ns.
    assert taus[0] == pytest.approx(8.43e-8, rel=0.01)


def run_with_stderr(meson_table, args, stderr_kind, tmp_path):
    """meson-table's stdout, and what it wrote to a standard error that is a
    terminal (a pseudo-terminal's other side read here), a file or a pipe."""
    command = [meson_table, *args]
    if stderr_kind == "terminal":
        leader, follower = pty.openpty()
        process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=follower)
        os.close(follower)
        written = b""
        while True:
            try:
                chunk = os.read(leader, 4096)
            except OSError:  # EIO: the terminal's last writer has gone
                break
            if not chunk:
                break
            written += chunk
        os.close(leader)
        stdout = process.stdout.read()
        process.stdout.close()
        assert process.wait() == 0
        return stdout, written
    if stderr_kind == "file":
        with open(tmp_path / "stderr", "wb") as stderr:
            result = subprocess.run(command, stdout=subprocess.PIPE, stderr=stderr, check=True)
        return result.stdout, (tmp_path / "stderr").read_bytes()
    result = subprocess.run(command, capture_output=True, check=True)
    return result.stdout, result.stderr


def test_progress_bar_only_on_a_terminal_and_for_long_runs(meson_table, tmp_path):
    """A million events or more: the bar on a terminal, redrawn in place
    (carriage returns), reaching 100 % and erased at the end; nothing on a
    file or a pipe, nor on a terminal for 999 999 events. Standard output
    is the same in every case."""
    long_run = ["--decay", "pi0", "-n", "1000000", "--seed", "2", "--threads", "2"]
    outputs = {}
    for kind in ("terminal", "file", "pipe"):
        outputs[kind] = run_with_stderr(meson_table, long_run, kind, tmp_path)
    stdout, bar = outputs["terminal"]
    assert bar.startswith(b"\rmeson-table: pi0 ["), bar[:80]
    assert bar.count(b"\rmeson-table: pi0 [") > 2
    assert b"] 100 %" in bar
    assert bar.endswith(b"\r\x1b[K")
    assert outputs["file"] == (stdout, b"")
    assert outputs["pipe"] == (stdout, b"")
    assert stdout.startswith(b"pi0: 1000000 events from event 0, seed 2, at rest\n")

    short_run = ["--decay", "pi0", "-n", "999999", "--seed", "2"]
    short_stdout, short_bar = run_with_stderr(meson_table, short_run, "terminal", tmp_path)
    assert short_bar == b""
    assert short_stdout == run_with_stderr(meson_table, short_run, "pipe", tmp_path)[0]


# A parent whose name is UTF-8 (phi planted as "φ", code 333) or not UTF-8
# (f0(980) planted as "f_0\xff(980)", code 9010221): the array's names read
# as Python shows them, never a byte widened on its own.
@pytest.mark.parametrize("env, code, shown", [
    ({"ZEF_PLANT": "meson-named", "ZEF_PLANT_NAME": "φ"}, 333, "φ"),
    ({"ZEF_PLANT": "undecodable-name"}, 9010221, "f_0\\377(980)"),
])
def test_decay_names_a_parent_as_python_shows_it(env, code, shown):
    from conftest import fresh, planting
    environment = dict(planting(env["ZEF_PLANT"]), **env)
    names = fresh(f"""
        import json
        import zefmesons
        rows = zefmesons.decay({code}, 3, seed=5, stable=None)
        print(json.dumps(sorted({{str(name) for name in rows["name"][rows["parent"] == -1]}})))
    """, env=environment)
    assert names == [shown]
