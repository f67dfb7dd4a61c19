"""The mesons of libZefmesons, read from the particle table.

libZefmesons defines 28 mesons in a particle-physics toolkit's particle
table, with decay tables for the eleven light ones. This module makes them
and reads them back:

    construct(group=None)   make all 28 mesons, or one group: 'light',
                            'charm' or 'bottom'
    PionPlus(), KaonZeroLong(), JPsi(), Upsiron(), ...
                            one function per meson class, named as the
                            class without its prefix; each returns its
                            meson, made on the first call
    find(key)               the Particle a name or a PDG code names: the
                            table's name, a PDG tables' name or a decay
                            file's ('kaon+', 'K+', 'K(L)0', 'K_L0',
                            'J/psi(1S)'), or a code (321, -321); one of the
                            library's mesons is made on demand, alone;
                            KeyError, with suggestions, for anything else
    get(key, default=None)  find(key), or `default`
    particles()             every definition in the table, in the order
                            they entered it
    compare_pdg(path, mesons=None)
                            the mesons (all 28 by default, made on demand)
                            against a Particle Data Group mass and width
                            table, one dict per meson
    check(group=None)       make the mesons of a group (None: all 28) and
                            check their physics as meson-table --check
                            does: a list of Finding

A Particle holds its definition's values as the table holds them: masses
and widths in MeV, lifetimes in ns, charges in units of the positron
charge; each attribute's doc gives its unit. Beyond them it has
`antiparticle`, `ctau` (mm), `quarks`, `strangeness`, `charm`,
`bottomness` (from the PDG code), `latex_name` and `as_dict()`, so that

    pandas.DataFrame([p.as_dict() for p in zefmesons.particles()])

is a table of them. Its `decays` is a list of Channel, each a hashable
value, equal to another when it is the same parent's channel at the same
position. Both are read-only and come from the module's lookups; repr()
is short; str() of a Particle, what print() shows, is its record as
`meson-table NAME` prints it, str() of a Channel its line of meson-table's
listing. Two Particle objects are
equal when they are the same definition; a Particle pickles by name, a
Channel by its parent's name and position, and each loads as the same; a
Finding does not pickle. A name that is not UTF-8 is shown as meson-table
shows it, its other bytes as C escapes.

Importing the module makes nothing. The definitions belong to the particle
table and live for the whole process; the Python objects only refer to
them, and the module keeps no state of its own.

Threads: the threading rule is on the contract page, docs/contract.md.

`python3 -m zefmesons.plot_pulls FILE -o OUT.png` draws every meson's mass
and width pull against a PDG table (it needs matplotlib).
"""

import os as _os

from ._zefmesons import *  # noqa: F401,F403 -- the extension's __all__
from ._zefmesons import __all__ as _extension_names
from ._zefmesons import _all_mesons, _compare_pdg, _find_raw_name

__all__ = list(_extension_names) + ["Comparison", "compare_pdg"]


class Comparison(list):
    """The rows of compare_pdg(), a list of dicts, with the file's title.

    `title` is the text of the file's first documentation line (its edition,
    say), without the leading '*'; a title that is not UTF-8 is given as
    meson-table shows it, its other bytes as C escapes. `path` is the file
    compared with, as given.
    """

    def __init__(self, rows, title, path):
        super().__init__(rows)
        self.title = title
        self.path = path


def compare_pdg(path, mesons=None):
    """Compare mesons with a PDG mass and width table.

    `path` (a str, bytes or os.PathLike; a name that is not UTF-8 is taken
    as its bytes) is a file in the Particle Data Group's Monte Carlo mass
    and width format. `mesons` is an iterable of Particle objects or keys
    of find(); None compares the library's 28 mesons, each made on demand.
    Only they are compared, never another definition the table holds. The
    file is read first, so one that cannot be read makes nothing.

    The result has one row per meson in the order given (the meson
    constructor's for None), each a dict keyed by the columns of
    `meson-table --compare-pdg FILE --csv`; a field that form leaves empty
    is None. Masses, widths and errors are in MeV, lifetimes in ns, pulls
    without a unit; the charge verdict is a bool.

    A file that does not fit the format raises ValueError, whose message is
    'FILE:LINE: what' as meson-table reports it; a file that cannot be read
    raises OSError; a path with a NUL byte raises ValueError.
    """
    shown = _os.fspath(path)
    if isinstance(mesons, (str, bytes, int)):
        raise TypeError("compare_pdg(): mesons must be None or an iterable of Particle objects "
                        f"or keys of find(), not {type(mesons).__name__}")

    def chosen():
        if mesons is None:
            return _all_mesons()
        return [m if isinstance(m, Particle) else find(m) for m in mesons]  # noqa: F405

    title, rows = _compare_pdg(_os.fsencode(shown), path, chosen)
    return Comparison(rows, title, path)


def _particle(name):
    """Loads a pickled Particle: the definition of its name (its bytes for a
    name that is not UTF-8)."""
    if isinstance(name, bytes):
        return _find_raw_name(name)
    if not isinstance(name, str):
        raise TypeError(f"a pickled Particle holds a name, not {type(name).__name__}")
    return find(name)  # noqa: F405


def _channel(parent, index):
    """Loads a pickled Channel: its parent's channel at its position."""
    if not isinstance(index, int) or isinstance(index, bool):
        raise TypeError(f"a pickled Channel holds a position, an int, not {type(index).__name__}")
    decays = _particle(parent).decays
    if not 0 <= index < len(decays):
        raise ValueError(f"a pickled Channel of {parent!r} holds the position {index}; its "
                         f"parent's decays have {len(decays)}")
    return decays[index]


# Each protocol's pickle (and copy) of a Particle or a Channel is the same
# reduction; a Finding is refused at every protocol.
def _reduce_particle(particle, protocol=None):
    return _particle, (particle._pickled_name,)


def _reduce_channel(channel, protocol=None):
    return _channel, (channel._pickled_parent, channel.index)


def _refuse_finding(finding, protocol=None):
    raise TypeError("cannot pickle 'Finding' object: check() gives them")


for _cls, _reduce in ((Particle, _reduce_particle), (Channel, _reduce_channel),  # noqa: F405
                      (Finding, _refuse_finding)):  # noqa: F405
    _cls.__reduce__ = _reduce
    _cls.__reduce_ex__ = _reduce
del _cls, _reduce
