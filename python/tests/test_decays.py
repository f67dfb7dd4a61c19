"""decay() and final_states() against meson-table --decay --csv and
--final-states, the same events from 1 and 8 threads and from a split run,
their errors, and plot_decays' three pictures."""

import csv
import io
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
    (lambda: zefmesons.final_states("J/psi"), ValueError, "J/psi: no decay table"),
])
def test_decay_refuses(call, error, message):
    with pytest.raises(error, match=message.replace("+", r"\+").replace("/", "/")):
        call()


def test_plot_decays_draws_three_pictures(tmp_path):
    pytest.importorskip("matplotlib")
    result = subprocess.run([sys.executable, "-m", "zefmesons.plot_decays", "-n", "100000",
                             "-o", str(tmp_path)], capture_output=True, text=True)
    assert result.returncode == 0, result.stderr
    for name in ("kaon_3pi_dalitz.png", "pi0_dalitz_mee.png", "ke3_pion_energy.png"):
        picture = (tmp_path / name).read_bytes()
        assert picture.startswith(b"\x89PNG"), name
    bad = subprocess.run([sys.executable, "-m", "zefmesons.plot_decays", "-n", "5"],
                         capture_output=True, text=True)
    assert bad.returncode == 2
    assert bad.stderr.startswith("zefmesons.plot_decays: ")
