"""check(): the findings of meson-table --check, from the same engine, with
their rule, severity, meson and channel; on the library's tables and on
definitions planted into the particle table before the mesons are made."""

import json
import subprocess

import pytest

import zefmesons
from conftest import fresh, planting, run_python


def tool_findings(meson_table, *arguments, env=None):
    """The lines meson-table --check prints before its count."""
    run = subprocess.run([meson_table, "--check", *arguments], capture_output=True, text=True,
                         env=env)
    assert run.stderr == ""
    lines = run.stdout.splitlines()
    assert lines[-1].startswith("checked ")
    return lines[:-1]


def test_the_librarys_tables_hold_one_warning():
    # eta_prime's ratios: 0.437 + 0.208 + 0.302 = 0.947.
    (finding,) = zefmesons.check()
    assert (finding.rule, finding.severity, finding.meson, finding.channel) == (
        "ratio-sum-low", "warning", "eta_prime", None)
    assert finding.message == (
        "ratios add up to 0.947, less than 0.99: a share of 0.053 is not in the table")
    assert str(finding) == f"eta_prime: warning: {finding.message} [ratio-sum-low]"
    assert repr(finding) == "<Finding eta_prime [ratio-sum-low]>"
    assert isinstance(finding, zefmesons.Finding)


@pytest.mark.parametrize("group", [None, "light", "charm", "bottom"])
def test_the_same_findings_as_meson_table(meson_table, group):
    arguments = [] if group is None else ["--group", group]
    assert [str(f) for f in zefmesons.check(group)] == tool_findings(meson_table, *arguments)


# Planted faults: (plant, [(rule, severity, meson, channel)]) beside the
# library's own warning for eta_prime.
PLANTED = [
    ("first-faults", [("c-parity", "violation", "pi0", 1),
                      ("parity", "violation", "eta", 1),
                      ("c-parity", "violation", "J/psi", 1),
                      ("landau-yang", "violation", "J/psi", 1)]),
    ("pdg-spin", [("pdg-spin", "violation", "D+", None), ("pdg-spin", "violation", "D-", None)]),
    ("cp-asymmetry", [("cp-asymmetry", "warning", "kaon0L", 3)]),
    # The tau, nu_tau and the proton in the table, and channels into them:
    # each known with its own numbers, checked as the tool checks them.
    ("tau-and-proton", [("ratio-sum-low", "warning", "Ds+", None),
                        ("ratio-sum-low", "warning", "Ds-", None),
                        ("ratio-sum-low", "warning", "J/psi", None)]),
]


@pytest.mark.parametrize("plant, expected", PLANTED)
def test_planted_faults(meson_table, plant, expected):
    env = planting(plant)
    found = json.loads(run_python("""
        import json
        import zefmesons
        print(json.dumps([[str(f), f.rule, f.severity, f.meson, f.channel]
                          for f in zefmesons.check()]))
        """, env=env).stdout)
    own = ("ratio-sum-low", "warning", "eta_prime", None)
    assert sorted(tuple(f[1:]) for f in found) == sorted(expected + [own])
    assert [f[0] for f in found] == tool_findings(meson_table, env=env)


# kaon+'s pi0 planted as "pi\xff0", a name that is not UTF-8: the finding
# shows it escaped, in Python as meson-table prints it, and is still a value.
def test_a_daughter_whose_name_is_not_utf8_is_shown_escaped(meson_table):
    env = dict(planting("daughter-named"), ZEF_PLANT_NAME="pi\udcff0")
    found = json.loads(run_python("""
        import json
        import zefmesons
        findings = [f for f in zefmesons.check() if f.rule == "unknown-daughter"]
        print(json.dumps([[str(f), repr(f), f.meson, f.message, len(set(findings + findings))]
                          for f in findings]))
        """, env=env).stdout)
    line = "kaon+ channel 2 (pi+ pi\\3770): unknown daughter 'pi\\3770' [unknown-daughter]"
    assert [f[0] for f in found] == [line]
    assert found[0][1:] == ["<Finding kaon+ channel 2 [unknown-daughter]>", "kaon+",
                            "unknown daughter 'pi\\3770'", 1]
    assert line in tool_findings(meson_table, env=env)


def test_check_makes_its_group_first_and_nothing_for_a_wrong_one():
    outcome = fresh("""
        import json
        import zefmesons
        try:
            zefmesons.check("heavy")
            raised = None
        except ValueError as error:
            raised = str(error)
        made_by_wrong = len(zefmesons.particles())
        findings = zefmesons.check("charm")
        print(json.dumps([raised, made_by_wrong, len(findings),
                          [p.name for p in zefmesons.particles()]]))
        """)
    raised, made_by_wrong, findings, made = outcome
    assert "'heavy'" in raised
    assert made_by_wrong == 0
    assert findings == 0
    assert made == ["D+", "D-", "D0", "anti_D0", "Ds+", "Ds-", "etac", "J/psi"]


# Findings are values: two calls give equal findings that hash alike, so that
# they go into sets and dicts; findings that differ are unequal.
def test_findings_are_hashable_values():
    distinct, in_a_set, all_equal, all_hash_alike = fresh("""
        import json
        import zefmesons
        first, again = zefmesons.check(), zefmesons.check()
        print(json.dumps([
            len({(f.rule, f.meson, f.channel, f.message) for f in first}),
            len(set(first + again)),
            all(a == b for a, b in zip(first, again)),
            all(hash(a) == hash(b) for a, b in zip(first, again)),
        ]))
        """, env=planting("first-faults"))
    assert distinct == 5, "the plant's four violations and eta_prime's warning"
    assert (in_a_set, all_equal, all_hash_alike) == (5, True, True)


def test_finding_is_final():
    with pytest.raises(TypeError):
        type("MyFinding", (zefmesons.Finding,), {})
