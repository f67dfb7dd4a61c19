"""Bad input: a Python exception that names it, never a crash, and nothing
made by a call that raised before reaching the library."""

import pytest

import zefmesons
from conftest import fresh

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
    ("find('\\ud800')", "UnicodeEncodeError", "surrogate"),
    ("construct('\\udc00')", "UnicodeEncodeError", "surrogate"),
    ("find()", "TypeError", "find()"),
    ("compare_pdg(3)", "TypeError", "int"),
    ("compare_pdg(None)", "TypeError", "NoneType"),
    ("PionPlus(1)", "TypeError", "PionPlus()"),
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


@pytest.mark.parametrize("key", ["", "no such meson", "kaon", "KAON+", "kaon+ ", 0, 999999,
                                 -322, 2**31, -2**31 - 1, 10**40, -10**40])
def test_find_of_an_absent_key_is_none(key):
    assert zefmesons.find(key) is None
