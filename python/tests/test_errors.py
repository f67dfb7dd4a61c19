"""Bad input: a Python exception that names it, never a crash, and nothing
made by a call that raised."""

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
    ("find('\\ud800')", "UnicodeEncodeError", "surrogate"),
    ("construct('\\udc00')", "UnicodeEncodeError", "surrogate"),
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
@pytest.mark.parametrize("key", ["", "no such meson", "kaon", "KAON+", "kaon+ ", "K0L", 0, 999999,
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
