"""The 28 definitions and 35 channels as Python reads them, against the
project's transcription of the data; what the module derives from them,
against the physics; their text forms against meson-table's listing."""

import re
import subprocess

import pytest

import zefmesons
from conftest import fresh, planting

# The API's own names; every other function the module exports is a meson's.
API_NAMES = {"Particle", "Channel", "Comparison", "Finding", "construct", "find", "get",
             "particles", "compare_pdg", "check", "decay", "final_states"}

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
        if field == "lifetime" and meson[field] == 0 and meson["width"] == 0:
            # Neither a lifetime nor a width: none (kaon0, anti_kaon0).
            check(field, particle.lifetime, None)
            check("lifetime_derived", particle.lifetime_derived, False)
            continue
        if field == "lifetime" and meson[field] == 0:
            # A lifetime the definition does not set (0 in the table) is the
            # width's, hbar / width, marked derived.
            derived = HBAR_MEV_NS / meson["width"]
            if particle.lifetime is None or abs(particle.lifetime - derived) > 1e-6 * derived:
                found.append(f"{meson['name']} lifetime: got {particle.lifetime!r}, "
                             f"hbar/width is {derived!r}")
            check("lifetime_derived", particle.lifetime_derived, True)
            continue
        check(field, getattr(particle, field), meson[field])
    if meson["lifetime"] != 0:
        check("lifetime_derived", particle.lifetime_derived, False)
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


def meson_table_output(meson_table, *arguments):
    return subprocess.run([meson_table, *arguments], check=True, capture_output=True,
                          text=True).stdout


# str() of a particle is its record, as `meson-table NAME` prints it; str()
# of a channel its line of the listing.
def test_str_is_meson_tables_record(meson_table):
    particles = zefmesons.particles()
    records = meson_table_output(meson_table, "--", *(p.name for p in particles))
    assert records == "\n".join(str(p) + "\n" for p in particles)
    listing = meson_table_output(meson_table).splitlines()[1:]
    channel_lines = [line for line in listing
                     if line.startswith("    ") and line != "    (no decay table)"]
    assert channel_lines == ["    " + str(c) for p in particles for c in p.decays]


# A record names the antiparticle; in a process that has made nothing, str()
# makes it first, as meson-table has, and the record is the same.
def test_str_names_an_antiparticle_not_yet_made(meson_table):
    keys = ["kaon+", "anti_B0", "pi0", 431]
    shown = fresh(f"""
        import json
        import zefmesons
        print(json.dumps([str(zefmesons.find(key)) for key in {keys!r}]))
    """)
    for key, record in zip(keys, shown):
        assert record + "\n" == meson_table_output(meson_table, "--", str(key)), key


# The magnetic moment in MeV/T, as the record and the CSV give it: a J/psi
# planted with 0.25 MeV/T (tests/support/PlantedDefinitions.cc).
def test_the_magnetic_moment_is_in_mev_per_tesla(meson_table):
    env = planting("magnetic-moment")
    moment, in_dict, record = fresh("""
        import json
        import zefmesons
        jpsi = zefmesons.find("J/psi")
        print(json.dumps([jpsi.magnetic_moment, jpsi.as_dict()["magnetic_moment"], str(jpsi)]))
    """, env=env)
    assert (moment, in_dict) == (0.25, 0.25)
    tool = subprocess.run([meson_table, "J/psi"], check=True, capture_output=True, text=True,
                          env=env).stdout
    assert record + "\n" == tool
    assert "  magnetic moment   0.25 MeV/T\n" in tool
    csv_lines = subprocess.run([meson_table, "--csv", "J/psi"], check=True, capture_output=True,
                               text=True, env=env).stdout.splitlines()
    header, values = (line.split(",") for line in csv_lines)
    assert dict(zip(header, values))["magnetic_moment"] == "0.25"


@pytest.mark.parametrize("value, text", [
    (lambda: zefmesons.find("kaon+"), "<Particle kaon+ (321) 493.677 MeV>"),
    (lambda: zefmesons.find(-211), "<Particle pi- (-211) 139.5701 MeV>"),
    (lambda: [zefmesons.find("J/psi")], "[<Particle J/psi (443) 3096.916 MeV>]"),
    (lambda: zefmesons.find("kaon+").decays[0], "<Channel kaon+ -> mu+ nu_mu 63.55 %>"),
    (lambda: zefmesons.find("kaon+").decays[3], "<Channel kaon+ -> pi+ pi0 pi0 1.761 %>"),
    # A Dalitz channel's products: its photon too.
    (lambda: zefmesons.find("pi0").decays[1], "<Channel pi0 -> e- e+ gamma 1.2 %>"),
    (lambda: zefmesons.find("kaon0").decays[0], "<Channel kaon0 -> kaon0L 50 %>"),
], ids=lambda v: v if isinstance(v, str) else "")
def test_repr_is_short(value, text):
    assert repr(value()) == text


# The quark content as the quark model gives it: a flavoured meson its pair
# (an up-type quark first, a down-type one as the antiquark of a positive
# code), pi0 the isovector (u u~ - d d~)/sqrt(2), eta and eta' the mixtures of
# n = (u u~ + d d~)/sqrt(2) and s s~ at phi = 39.3 degrees (Feldmann, Kroll,
# Stech 1998: cos phi = 0.774, sin phi = 0.633), kaon0L and kaon0S the CP
# eigenstates (d s~ -+ s d~)/sqrt(2), which have no definite S (None); with
# the flavour quantum numbers that follow: S = -1 per s, C = +1 per c,
# B' = -1 per b.
QUARKS = {
    "pi+": ("u anti-d", 0, 0, 0), "pi-": ("d anti-u", 0, 0, 0),
    "pi0": ("(u anti-u - d anti-d)/sqrt(2)", 0, 0, 0),
    "eta": ("0.774 (u anti-u + d anti-d)/sqrt(2) - 0.633 s anti-s", 0, 0, 0),
    "eta_prime": ("0.633 (u anti-u + d anti-d)/sqrt(2) + 0.774 s anti-s", 0, 0, 0),
    "kaon+": ("u anti-s", 1, 0, 0), "kaon-": ("s anti-u", -1, 0, 0),
    "kaon0": ("d anti-s", 1, 0, 0), "anti_kaon0": ("s anti-d", -1, 0, 0),
    "kaon0L": ("(d anti-s - s anti-d)/sqrt(2)", None, 0, 0),
    "kaon0S": ("(d anti-s + s anti-d)/sqrt(2)", None, 0, 0),
    "D+": ("c anti-d", 0, 1, 0), "D-": ("d anti-c", 0, -1, 0),
    "D0": ("c anti-u", 0, 1, 0), "anti_D0": ("u anti-c", 0, -1, 0),
    "Ds+": ("c anti-s", 1, 1, 0), "Ds-": ("s anti-c", -1, -1, 0),
    "etac": ("c anti-c", 0, 0, 0), "J/psi": ("c anti-c", 0, 0, 0),
    "B+": ("u anti-b", 0, 0, 1), "B-": ("b anti-u", 0, 0, -1),
    "B0": ("d anti-b", 0, 0, 1), "anti_B0": ("b anti-d", 0, 0, -1),
    "Bs0": ("s anti-b", -1, 0, 1), "anti_Bs0": ("b anti-s", 1, 0, -1),
    "Bc+": ("c anti-b", 0, 1, 1), "Bc-": ("b anti-c", 0, -1, -1),
    "Upsiron": ("b anti-b", 0, 0, 0),
}
QUARK_CHARGE = {"u": 2 / 3, "c": 2 / 3, "d": -1 / 3, "s": -1 / 3, "b": -1 / 3}
C_MM_PER_NS = 299.792458  # the speed of light, exact by the metre's definition
# hbar in MeV ns (CODATA 2018); the units library's is an earlier edition's,
# 1e-7 apart, so derived lifetimes are compared to 1e-6.
HBAR_MEV_NS = 6.582119569e-13


def test_derived_attributes_follow_the_physics(expected_mesons):
    by_code = {m["pdg"]: m for m in expected_mesons}
    problems = []

    def check(meson, field, got, expected):
        if type(got) is not type(expected) or got != expected:
            problems.append(f"{meson} {field}: got {got!r}, expected {expected!r}")

    for meson in expected_mesons:
        name = meson["name"]
        particle = zefmesons.find(name)
        quarks, strangeness, charm, bottomness = QUARKS[name]
        check(name, "quarks", particle.quarks, quarks)
        check(name, "strangeness", particle.strangeness, strangeness)
        check(name, "charm", particle.charm, charm)
        check(name, "bottomness", particle.bottomness, bottomness)
        if "sqrt" not in quarks:
            quark, antiquark = quarks.split(" anti-")
            check(name, "charge of the quarks",
                  round(QUARK_CHARGE[quark] - QUARK_CHARGE[antiquark]), int(meson["charge"]))
        lifetime = meson["lifetime"]
        if lifetime == 0 and meson["width"] == 0:
            check(name, "ctau", particle.ctau, None)
        elif lifetime == 0:
            derived = C_MM_PER_NS * HBAR_MEV_NS / meson["width"]
            if particle.ctau is None or abs(particle.ctau - derived) > 1e-6 * derived:
                problems.append(f"{name} ctau: got {particle.ctau!r}, hbar c / width is "
                                f"{derived!r} mm")
        elif particle.ctau is None or abs(particle.ctau - C_MM_PER_NS * lifetime) > 1e-12 * (
                C_MM_PER_NS * lifetime):
            problems.append(f"{name} ctau: got {particle.ctau!r}, c tau is "
                            f"{C_MM_PER_NS * lifetime!r} mm")
        # The antiparticle: the meson of the anti code, or of the negative
        # code where the definition gives 0; itself when self-conjugate.
        anti = by_code[meson["anti_pdg"] or -meson["pdg"]]
        check(name, "antiparticle", particle.antiparticle.name, anti["name"])
        if anti is meson and particle.antiparticle != particle:
            problems.append(f"{name} antiparticle: not itself")
        check(name, "antiparticle's antiparticle", particle.antiparticle.antiparticle, particle)
    assert not problems, "\n".join(problems)


def test_as_dict_holds_every_attribute_as_a_scalar():
    problems = []
    for particle in zefmesons.particles():
        values = particle.as_dict()
        for key, value in values.items():
            if value is not None and type(value) not in (bool, int, float, str):
                problems.append(f"{particle.name} {key}: {type(value).__name__}, not a scalar")
            elif key == "antiparticle":
                if value != particle.antiparticle.name:
                    problems.append(f"{particle.name} antiparticle: {value!r}")
            elif key == "channels":
                if value != len(particle.decays):
                    problems.append(f"{particle.name} channels: {value!r}")
            elif getattr(particle, key) != value:
                problems.append(f"{particle.name} {key}: {value!r}, the attribute "
                                f"{getattr(particle, key)!r}")
        scalars = {name for name in dir(zefmesons.Particle) if not name.startswith("_")} - {
            "as_dict", "decays", "antiparticle"}
        missing = scalars - set(values)
        if missing:
            problems.append(f"{particle.name}: as_dict() lacks {sorted(missing)}")
    assert not problems, "\n".join(problems)


# A unit, or the word that there is none, at the start of each attribute's doc.
UNIT = re.compile(r"^[A-Za-z ]+( of [A-Za-z ]+)?, (no unit|MeV|MeV/T|ns|mm|units of [a-z/ 0-9]+)[:;,]?")


@pytest.mark.parametrize("cls", [zefmesons.Particle, zefmesons.Channel],
                         ids=lambda c: c.__name__)
def test_every_attributes_doc_gives_its_unit(cls):
    attributes = [name for name, value in vars(cls).items()
                  if not name.startswith("_") and isinstance(value, property)]
    assert len(attributes) >= 5
    undocumented = [f"{name}: {getattr(cls, name).__doc__!r}" for name in attributes
                    if not UNIT.match(getattr(cls, name).__doc__ or "")]
    assert not undocumented, "\n".join(undocumented)
