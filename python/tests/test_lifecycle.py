"""What a call makes, and what it does not: importing, one meson's
function, the groups; the objects' identity and immutability. Each scenario
runs in a fresh interpreter, since the particle table is the process's."""

import pytest

import zefmesons
from conftest import fresh


def test_importing_makes_nothing_and_loads_no_plotting():
    assert fresh("""
        import json, sys
        import zefmesons
        print(json.dumps([len(zefmesons.particles()), zefmesons.find("pi+") is None,
                          "matplotlib" in sys.modules]))
    """) == [0, True, False]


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
    same = [zefmesons.find("kaon+"), zefmesons.find(321), zefmesons.particles()[
        [p.name for p in zefmesons.particles()].index("kaon+")]]
    for other in same:
        assert other == kaon and not (other != kaon)
        assert hash(other) == hash(kaon)
    assert kaon != zefmesons.KaonMinus()
    assert kaon != "kaon+" and kaon != 321
    assert len({kaon, *same, zefmesons.KaonMinus()}) == 2


def test_particles_and_channels_are_read_only():
    kaon = zefmesons.KaonPlus()
    channel = kaon.decays[0]
    for obj, attribute in [(kaon, "mass"), (kaon, "name"), (kaon, "decays"), (kaon, "extra"),
                           (channel, "kind"), (channel, "branching_ratio"),
                           (channel, "daughters")]:
        with pytest.raises(AttributeError):
            setattr(obj, attribute, 0)
    assert isinstance(channel.daughters, tuple)
    for cls in (zefmesons.Particle, zefmesons.Channel):
        with pytest.raises(TypeError):
            cls()
    assert kaon.mass == zefmesons.find("kaon+").mass


def test_a_meson_without_decay_table_has_no_decays():
    assert zefmesons.DMesonPlus().decays == []
