"""The 28 definitions and 35 channels as Python reads them, against the
project's transcription of the data, and their text forms against
meson-table's listing."""

import subprocess

import pytest

import zefmesons

# The API's own names; every other function the module exports is a meson's.
API_NAMES = {"Particle", "Channel", "Comparison", "Finding", "construct", "find", "particles",
             "compare_pdg", "check"}

# The values every meson passes besides its row.
COMMON = {
    "type": "meson",
    "lepton_number": 0,
    "baryon_number": 0,
    "stable": False,
    "short_lived": False,
    "magnetic_moment": 0.0,
}

ROW_FIELDS = ("name", "mass", "width", "charge", "doubled_spin", "parity", "c_conjugation",
              "doubled_isospin", "doubled_isospin3", "g_parity", "pdg", "anti_pdg", "lifetime",
              "subtype")


def mismatches(particle, meson):
    """Every field of `particle` that differs from the transcription's
    `meson`, as 'meson field: got X, expected Y'; doubles compared exactly."""
    found = []

    def check(field, got, expected):
        if type(got) is not type(expected) or got != expected:
            found.append(f"{meson['name']} {field}: got {got!r}, expected {expected!r}")

    for field in ROW_FIELDS:
        check(field, getattr(particle, field), meson[field])
    for field, value in COMMON.items():
        check(field, getattr(particle, field), value)
    decays = particle.decays
    check("decays (count)", len(decays), len(meson["channels"]))
    for index, (channel, expected) in enumerate(zip(decays, meson["channels"]), start=1):
        for field in ("kind", "branching_ratio", "parent"):
            check(f"channel {index} {field}", getattr(channel, field), expected[field])
        check(f"channel {index} daughters", channel.daughters, tuple(expected["daughters"]))
    return found


def test_every_definition_and_channel_matches_the_transcription(expected_mesons):
    assert len(expected_mesons) == 28
    problems = []
    for meson in expected_mesons:
        particle = zefmesons.find(meson["name"])
        if particle is None:
            problems.append(f"{meson['name']}: not in the particle table")
            continue
        problems += mismatches(particle, meson)
        if meson["has_decay_table"] != bool(particle.decays):
            problems.append(f"{meson['name']} decay table: expected {meson['has_decay_table']}")
    assert not problems, "\n".join(problems)
    assert sum(len(zefmesons.find(m["name"]).decays) for m in expected_mesons) == 35


def test_one_function_per_meson_class(expected_mesons):
    functions = set(zefmesons.__all__) - API_NAMES
    assert functions == {m["short_name"] for m in expected_mesons}
    for meson in expected_mesons:
        particle = getattr(zefmesons, meson["short_name"])()
        assert particle == zefmesons.find(meson["name"]), meson["short_name"]
        assert particle == zefmesons.find(meson["pdg"]), meson["short_name"]


def test_repr_is_meson_table_line(meson_table):
    listing = subprocess.run([meson_table], check=True, capture_output=True, text=True).stdout
    expected = []
    for particle in zefmesons.particles():
        expected.append(repr(particle))
        expected += ["    " + repr(channel) for channel in particle.decays]
        if not particle.decays:
            expected.append("    (no decay table)")
    assert listing.splitlines()[1:] == expected
