"""What a call makes, and what it does not: importing, one meson's
function, a lookup, the groups; the objects' identity, immutability,
hashing and pickling. Each scenario that depends on what is made runs in a
fresh interpreter, since the particle table is the process's."""

import copy
import pickle

import pytest

import zefmesons
from conftest import fresh


def test_importing_makes_nothing_and_loads_no_plotting():
    assert fresh("""
        import json, sys
        import zefmesons
        print(json.dumps([len(zefmesons.particles()), "matplotlib" in sys.modules]))
    """) == [0, False]


def test_the_namespace_holds_the_api_only():
    public, listed = fresh("""
        import json
        import zefmesons
        print(json.dumps([sorted(n for n in dir(zefmesons) if not n.startswith("_")),
                          sorted(zefmesons.__all__)]))
    """)
    assert public == listed
    assert "os" not in public


def test_a_mesons_function_makes_that_meson_only_and_once():
    assert fresh("""
        import json
        import zefmesons as z
        first = z.KaonPlus()
        after_one = [p.name for p in z.particles()]
        again = z.KaonPlus()
        z.construct()
        names = [p.name for p in z.particles()]
        print(json.dumps([after_one, again == first, z.KaonPlus() == first, z.find("kaon-") is not None,
                          len(names), names[0], names.count("kaon+")]))
    """) == [["kaon+"], True, True, True, 28, "kaon+", 1]


# A lookup makes the meson it names, alone, whatever the spelling; one that
# names nothing makes nothing; the antiparticle is made when asked for.
def test_a_lookup_makes_the_meson_it_names_alone():
    assert fresh("""
        import json
        import zefmesons as z
        made = []
        def step(call):
            value = eval(call)
            made.append([call, getattr(value, "name", value), [p.name for p in z.particles()]])
        for call in ["z.find('kaon+')", "z.find('K_L0')", "z.find(-211)", "z.get('J/psi(1S)')",
                     "z.get('kaon')", "z.get(2**32 + 211)", "z.find('kaon+').antiparticle",
                     "z.find('K+')"]:
            step(call)
        print(json.dumps(made))
    """) == [
        ["z.find('kaon+')", "kaon+", ["kaon+"]],
        ["z.find('K_L0')", "kaon0L", ["kaon+", "kaon0L"]],
        ["z.find(-211)", "pi-", ["kaon+", "kaon0L", "pi-"]],
        ["z.get('J/psi(1S)')", "J/psi", ["kaon+", "kaon0L", "pi-", "J/psi"]],
        ["z.get('kaon')", None, ["kaon+", "kaon0L", "pi-", "J/psi"]],
        ["z.get(2**32 + 211)", None, ["kaon+", "kaon0L", "pi-", "J/psi"]],
        ["z.find('kaon+').antiparticle", "kaon-", ["kaon+", "kaon0L", "pi-", "J/psi", "kaon-"]],
        ["z.find('K+')", "kaon+", ["kaon+", "kaon0L", "pi-", "J/psi", "kaon-"]],
    ]


@pytest.mark.parametrize("group", [None, "light", "charm", "bottom"])
def test_construct_makes_its_group_in_the_constructors_order(group, expected_mesons):
    made = fresh(f"""
        import json
        import zefmesons
        zefmesons.construct({group!r})
        zefmesons.construct({group!r})
        print(json.dumps([p.name for p in zefmesons.particles()]))
    """)
    assert made == [m["name"] for m in expected_mesons if group in (None, m["group"])]


def test_particles_are_equal_when_they_are_the_same_definition():
    kaon = zefmesons.KaonPlus()
    same = [zefmesons.find("kaon+"), zefmesons.find(321), zefmesons.find("K+"),
            zefmesons.get("kaon+"), zefmesons.particles()[
                [p.name for p in zefmesons.particles()].index("kaon+")]]
    for other in same:
        assert other == kaon and not (other != kaon)
        assert hash(other) == hash(kaon)
    assert kaon != zefmesons.KaonMinus()
    assert kaon != "kaon+" and kaon != 321
    assert len({kaon, *same, zefmesons.KaonMinus()}) == 2


def test_channels_are_values_of_their_parent_and_position():
    kaon0, anti = zefmesons.find("kaon0"), zefmesons.find("anti_kaon0")
    # anti_kaon0's first channel reads as kaon0's does, but is another's.
    assert (kaon0.decays[0].kind, kaon0.decays[0].branching_ratio, kaon0.decays[0].daughters) == (
        anti.decays[0].kind, anti.decays[0].branching_ratio, anti.decays[0].daughters)
    cases = [
        (kaon0.decays[0], kaon0.decays[0], True),  # read twice
        (kaon0.decays[0], kaon0.decays[1], False),
        (kaon0.decays[0], anti.decays[0], False),
        (zefmesons.find("kaon0L").decays[2], zefmesons.find("K_L0").decays[2], True),
    ]
    for a, b, equal in cases:
        assert (a == b) is equal and (a != b) is not equal, (a, b)
        if equal:
            assert hash(a) == hash(b), (a, b)
    every = [c for p in zefmesons.particles() for c in p.decays]
    assert len(set(every)) == len(every) == 35
    assert len(set(every + [c for p in zefmesons.particles() for c in p.decays])) == 35
    for index, channel in enumerate(zefmesons.find("kaon0L").decays):
        assert (channel.parent, channel.index) == ("kaon0L", index)


def test_particles_and_channels_pickle_as_the_same():
    kaon = zefmesons.find("kaon+")
    channel = zefmesons.find("pi0").decays[1]
    for value in (kaon, zefmesons.find("Upsiron"), channel, [kaon, channel]):
        for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
            assert pickle.loads(pickle.dumps(value, protocol)) == value, (value, protocol)
        assert copy.deepcopy(value) == value and copy.copy(value) == value
    assert pickle.loads(pickle.dumps(kaon)).mass == kaon.mass


def test_a_pickled_meson_loads_in_another_process_made_on_demand():
    data = pickle.dumps([zefmesons.find("kaon0L"), zefmesons.find("eta").decays[3]])
    assert fresh(f"""
        import json, pickle
        import zefmesons
        kaon, channel = pickle.loads({data!r})
        print(json.dumps([kaon.name, repr(channel), [p.name for p in zefmesons.particles()]]))
    """) == ["kaon0L", "<Channel eta -> gamma pi+ pi- 4.68 %>", ["kaon0L", "eta"]]


def test_particles_and_channels_are_read_only():
    kaon = zefmesons.KaonPlus()
    channel = kaon.decays[0]
    for obj, attribute in [(kaon, "mass"), (kaon, "name"), (kaon, "decays"), (kaon, "extra"),
                           (kaon, "antiparticle"), (kaon, "lifetime"), (channel, "kind"),
                           (channel, "branching_ratio"), (channel, "daughters"),
                           (channel, "index")]:
        with pytest.raises(AttributeError):
            setattr(obj, attribute, 0)
    assert isinstance(channel.daughters, tuple)
    for cls in (zefmesons.Particle, zefmesons.Channel):
        with pytest.raises(TypeError):
            cls()
        with pytest.raises(TypeError):
            cls.__new__(cls)
    assert kaon.mass == zefmesons.find("kaon+").mass


def test_a_meson_without_decay_table_has_no_decays():
    assert zefmesons.DMesonPlus().decays == []
