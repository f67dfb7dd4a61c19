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
    find(key)               the definition of a name (str) or a PDG code
                            (int), or None; makes nothing
    particles()             every definition in the table, in the order
                            they entered it
    compare_pdg(path)       the mesons made so far against a Particle Data
                            Group mass and width table, one dict per meson
    check(group=None)       make the mesons of a group (None: all 28) and
                            check their physics as meson-table --check
                            does: a list of Finding

A Particle holds its definition's values exactly as the table holds them:
masses and widths in MeV, lifetimes in ns, charges in units of the positron
charge. Its `decays` is a list of Channel. Both are read-only. Two Particle
objects are equal when they are the same definition.

Importing the module makes nothing. The definitions belong to the particle
table and live for the whole process; the Python objects only refer to
them, and the module keeps no state of its own.

Threads: the first call that reaches a meson (its own function, or
construct() for its group) looks the meson up in the process-wide particle
table and may enter it there, so no first call may overlap another first
call of any meson, nor anything else that reads or changes the particle
table. Every call of this module holds the interpreter lock throughout,
so Python threads never overlap inside the library; code of the same
process that uses the table outside Python (another extension's threads,
say) must keep to the rule itself. Once a meson's first call has returned,
any number of threads may read it. In practice: call construct() once at
set-up, before any other thread starts.

`python3 -m zefmesons.plot_pulls FILE` draws every meson's mass and width
pull against a PDG table (it needs matplotlib).
"""

import os

from ._zefmesons import *  # noqa: F401,F403 -- the extension's __all__
from ._zefmesons import __all__ as _extension_names
from ._zefmesons import _compare_pdg

__all__ = list(_extension_names) + ["Comparison", "compare_pdg"]


class Comparison(list):
    """The rows of compare_pdg(), a list of dicts, with the file's title.

    `title` is the text of the file's first documentation line (its edition,
    say), without the leading '*'; `path` is the file compared with.
    """

    def __init__(self, rows, title, path):
        super().__init__(rows)
        self.title = title
        self.path = path


def compare_pdg(path):
    """Compare the mesons made so far with a PDG mass and width table.

    `path` is a file in the Particle Data Group's Monte Carlo mass and width
    format. The result has one row per meson the particle table holds, in
    the order they entered it, each a dict keyed by the columns of
    `meson-table --compare-pdg FILE --csv`; a field that form leaves empty
    is None. Masses, widths and errors are in MeV, lifetimes in ns; the
    charge verdict is a bool. Call construct() first to compare all 28.

    A file that does not fit the format raises ValueError, whose message is
    'FILE:LINE: what' as meson-table reports it; a file that cannot be read
    raises OSError.
    """
    path = os.fsdecode(os.fspath(path))
    title, rows = _compare_pdg(path)
    return Comparison(rows, title, path)
