"""Bad input: a Python exception that names it, never a crash, and nothing
made by a call that raised."""

import pickle

import pytest

import zefmesons
from conftest import fresh, planting

# (call, exception, text the message must hold)
BAD_CALLS = [
    ("construct('Light')", "ValueError", "'Light'"),
    ("construct('')", "ValueError", "''"),
    ("construct('heavy')", "ValueError", "'heavy'"),
    ("construct(b'light')", "ValueError", "b'light'"),
    ("construct(1)", "ValueError", "1"),
    ("construct(group=['light'])", "ValueError", "['light']"),
    ("construct('light', 'charm')", "TypeError", "construct()"),
    ("find(1.5)", "TypeError", "float"),
    ("find(None)", "TypeError", "NoneType"),
    ("find(b'pi+')", "TypeError", "bytes"),
    ("find(True)", "TypeError", "bool"),
    ("get(1.5)", "TypeError", "float"),
    # A str with no UTF-8 (a lone surrogate) names nothing.
    ("find('\\ud800')", "KeyError", "no particle '\\\\ud800'"),
    ("construct('\\udc00')", "ValueError", "unknown group '\\udc00'"),
    ("find()", "TypeError", "find()"),
    ("find('kaon')", "KeyError", "did you mean kaon+, kaon-, kaon0?"),
    ("find('gamma')", "KeyError", "no particle 'gamma'"),  # not in the table
    ("find(2**32 + 211)", "KeyError", "32-bit"),
    ("compare_pdg(3)", "TypeError", "int"),
    ("compare_pdg(None)", "TypeError", "NoneType"),
    ("compare_pdg('a\\0b')", "ValueError", "null"),
    ("compare_pdg(b'a\\0b')", "ValueError", "null"),
    ("compare_pdg('no-such-file.txt')", "FileNotFoundError", "no-such-file.txt"),
    ("compare_pdg('x', mesons='kaon+')", "TypeError", "str"),
    ("PionPlus(1)", "TypeError", "PionPlus()"),
    ("Particle()", "TypeError", "find()"),
    ("Particle.__new__(Particle)", "TypeError", "find()"),
    ("Channel.__new__(Channel)", "TypeError", "decays"),
    ("object.__new__(Particle)", "TypeError", "Particle"),
    ("type('Mine', (Particle,), {})", "TypeError", "Particle"),
]


def test_bad_calls_raise_and_make_nothing():
    calls = [call for call, _, _ in BAD_CALLS]
    outcome = fresh(f"""
        import json
        import zefmesons
        from zefmesons import *
        raised = []
        for call in {calls!r}:
            try:
                eval(call)
                raised.append(None)
            except Exception as error:
                raised.append([type(error).__name__, str(error)])
        print(json.dumps([raised, len(zefmesons.particles())]))
    """)
    raised, made = outcome
    for (call, exception, text), got in zip(BAD_CALLS, raised):
        assert got is not None, f"{call} did not raise"
        assert got[0] == exception and text in got[1], f"{call}: {got}"
    assert made == 0


# A code beyond 32 bits is never taken modulo 2**32: 2**32 + 211 would be
# pi+ (211), 2**32 - 211 pi- (-211).
@pytest.mark.parametrize("key", ["", "no such meson", "kaon", "KAON+", "kaon+ ", "K0L", "\ud800",
                                 "kaon+\udfff", 0, 999999,
                                 -322, 2**31, -2**31 - 1, 2**32 + 211, 2**32 - 211,
                                 -2**32 + 211, 2**64 + 321, 10**40, -10**40])
def test_a_key_that_names_nothing_raises_keyerror_or_gives_the_default(key):
    with pytest.raises(KeyError):
        zefmesons.find(key)
    assert zefmesons.get(key) is None
    marker = object()
    assert zefmesons.get(key, marker) is marker
    assert zefmesons.get(key, default=marker) is marker


# kaon- planted under the most negative int: its antiparticle's code, the
# negative, is beyond 32 bits and names nothing, so it has none.
def test_the_most_negative_code_has_no_antiparticle():
    assert fresh("""
        import json
        import zefmesons
        kaon = zefmesons.find("kaon-")
        print(json.dumps([kaon.pdg, kaon.antiparticle is None]))
        """, env=planting("most-negative-code")) == [-2**31, True]


# Pickling at every protocol, and each reduction called as it stands, gives
# a value or raises a Python exception: a Particle and a Channel load as the
# same, a Finding is refused. A C++ exception reaching std::terminate would
# end the fresh interpreter instead.
def test_every_protocol_pickles_or_raises():
    outcome = fresh("""
        import json, pickle
        import zefmesons
        kaon = zefmesons.find("kaon+")
        channel = kaon.decays[4]
        finding = zefmesons.check("light")[0]
        got = []
        for protocol in range(pickle.HIGHEST_PROTOCOL + 1):
            row = [protocol]
            for value in (kaon, channel):
                row.append(pickle.loads(pickle.dumps(value, protocol)) == value)
                function, arguments = value.__reduce_ex__(protocol)
                row.append(function(*arguments) == value)
            try:
                pickle.dumps(finding, protocol)
                row.append(None)
            except TypeError as error:
                row.append(str(error))
            got.append(row)
        function, arguments = kaon.__reduce__()
        reductions = [function(*arguments) == kaon]
        function, arguments = channel.__reduce__()
        reductions.append(function(*arguments) == channel)
        for call in (finding.__reduce__, lambda: finding.__reduce_ex__(0)):
            try:
                call()
                reductions.append(None)
            except TypeError as error:
                reductions.append(type(error).__name__)
        print(json.dumps([got, reductions]))
    """)
    got, reductions = outcome
    refused = "cannot pickle 'Finding' object: check() gives them"
    assert got == [[protocol, True, True, True, True, refused] for protocol in range(len(got))]
    assert len(got) >= 5
    assert reductions == [True, True, "TypeError", "TypeError"]


class Crafted:
    """A pickle that calls the Channel loader with the arguments given."""

    def __init__(self, *arguments):
        self.arguments = arguments

    def __reduce__(self):
        return zefmesons._channel, self.arguments


# kaon+ has six channels, 0 to 5; a pickle that names another position, or
# names one by another type, is refused, never taken as Python's indexing
# takes it (-1 as the last, True as 1).
@pytest.mark.parametrize("arguments, error", [
    (("kaon+", -1), ValueError),
    (("kaon+", 6), ValueError),
    (("kaon+", True), TypeError),
    (("kaon+", 1.0), TypeError),
    ((321, 0), TypeError),
    (("nonesuch", 0), KeyError),
    ((b"nonesuch", 0), KeyError),
])
def test_a_crafted_channel_pickle_is_refused(arguments, error):
    with pytest.raises(error):
        pickle.loads(pickle.dumps(Crafted(*arguments)))


def test_a_crafted_channel_pickle_of_a_real_position_loads():
    channel = pickle.loads(pickle.dumps(Crafted("kaon+", 5)))
    assert (channel.parent, channel.index, channel.daughters) == ("kaon+", 5, ("pi0", "mu+", "nu_mu"))


# f0(980) planted under a name with the byte 0xff, which is no UTF-8: every
# text shows it as meson-table does, the byte as an octal escape; its pickle
# keeps the bytes, and loads as the same definition.
def test_a_name_that_is_not_utf8_is_shown_escaped(data_dir):
    shown = "f_0\\377(980)"
    got = fresh(f"""
        import json, pickle
        import zefmesons
        meson = zefmesons.find(9010221)
        channel = meson.decays[0]
        record = meson.as_dict()
        print(json.dumps([
            meson.name, repr(meson), str(meson).split()[0], str(meson).split()[2], meson.subtype,
            record["name"], record["subtype"], meson.latex_name, channel.parent, repr(channel),
            len({{channel, channel}}), pickle.loads(pickle.dumps(meson)) == meson,
            pickle.loads(pickle.dumps(channel)) == channel,
            zefmesons.compare_pdg({data_dir!r} + "/mass_width_2025.txt", [meson])[0]["name"],
        ]))
    """, env=planting("undecodable-name"))
    assert got == [shown, f"<Particle {shown} (9010221) 990 MeV>", shown, shown, shown,
                   shown, shown, r"\mathrm{f\_0?377(980)}", shown,
                   f"<Channel {shown} -> pi+ pi- 100 %>", 1, True, True, shown]


# my_eta planted under eta's code before eta is made: the code finds it, yet
# each is its own antiparticle.
def test_a_self_conjugate_meson_is_its_own_antiparticle_whatever_shares_its_code():
    assert fresh("""
        import json
        import zefmesons
        eta, twin = zefmesons.find("eta"), zefmesons.find("my_eta")
        print(json.dumps([zefmesons.find(221).name, eta.antiparticle == eta,
                          twin.antiparticle == twin, eta.as_dict()["antiparticle"]]))
    """, env=planting("shared-code")) == ["my_eta", True, True, "eta"]
