#!/usr/bin/env bash
# The Python package python3-zefmesons as a user meets it, unpacked with the
# library packages into a scratch root: Debian's python3 imports zefmesons
# from that root, with both libraries loaded from it, makes the mesons,
# compares them with a PDG edition, and plot_pulls writes its figure.
#
# Usage: python/tests/check-package.sh ROOT LIBDIR DATA_DIR
#   ROOT     the scratch root the .deb files were unpacked into (dpkg -x),
#            or / for the installed packages
#   LIBDIR   the root's library directory (ROOT/usr/lib/<triplet>)
#   DATA_DIR the test data (tests/data)
# PYTHON names the interpreter (default /usr/bin/python3).
set -euo pipefail
program=${0##*/}
if [ "${1:-}" = --help ]; then
  echo "Usage: $program ROOT LIBDIR DATA_DIR"
  echo "Imports and uses zefmesons from packages unpacked into ROOT."
  exit 0
fi
if [ $# -ne 3 ]; then
  echo "$program: expected ROOT LIBDIR DATA_DIR" >&2
  echo "Try '$program --help' for more information." >&2
  exit 2
fi
root=$1
libdir=$(realpath "$2")
data=$(realpath "$3")
python=${PYTHON:-/usr/bin/python3}

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# What the checks write goes to a scratch directory: ROOT may be / itself
# (the installed packages).
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

package=$root/usr/lib/python3/dist-packages/zefmesons
for file in __init__.py plot_pulls.py plot_decays.py; do
  [ -f "$package/$file" ] || fail "the package has no $package/$file"
done
compgen -G "$package/_zefmesons*.so" >/dev/null || fail "the package has no extension in $package"

export PYTHONPATH=$root/usr/lib/python3/dist-packages LD_LIBRARY_PATH=$libdir
export PYTHONDONTWRITEBYTECODE=1 MPLCONFIGDIR=$scratch/matplotlib
# Run from the scratch directory, so that nothing of a source tree beside
# the caller is importable: the module must come from the package's own
# directory, and the libraries from LIBDIR, even where ROOT is / itself.
# A repacked source holds no PDG edition: the comparison and the figure
# are then skipped, and said to be.
edition=$data/mass_width_2025.txt
if [ ! -f "$edition" ]; then
  echo "python3-zefmesons: skipped: the comparison and plot_pulls (no PDG edition in $data, a repacked source)"
  edition=
fi
(cd "$scratch" && "$python" - "$package" "$libdir" "$edition") <<'PY' || fail "the unpacked module does not work"
import os, sys

package, libdir = (os.path.realpath(p) for p in sys.argv[1:3])
edition = sys.argv[3] and os.path.realpath(sys.argv[3])
import zefmesons

for module in (zefmesons, zefmesons._zefmesons):
    assert os.path.dirname(os.path.realpath(module.__file__)) == package, module.__file__
assert zefmesons.particles() == [], "importing made something"
zefmesons.construct()
kaon = zefmesons.KaonPlus()
assert (kaon.name, kaon.pdg, len(kaon.decays)) == ("kaon+", 321, 6), repr(kaon)
assert len(zefmesons.particles()) == 28
rows = zefmesons.compare_pdg(edition) if edition else []
beyond = [row["name"] for row in rows if row["beyond_three_errors"]]
assert not edition or (len(rows) == 28 and len(beyond) == 7), beyond
with open("/proc/self/maps") as maps:
    # The sixth field, the path, may hold blanks.
    loaded = {os.path.realpath(line.rstrip("\n").split(None, 5)[-1]) for line in maps
              if ".so" in line}
for soname in ("libZefmesons.so.1", "libZefParticles.so.1"):
    ours = [path for path in loaded if os.path.basename(path).startswith(soname)]
    assert ours and all(os.path.dirname(path) == libdir for path in ours), (soname, ours)
print("python3-zefmesons:", kaon.name, "and", len(rows), "comparison rows from",
      os.path.dirname(zefmesons.__file__), "with", ", ".join(sorted(
          os.path.basename(path) for path in loaded if os.path.basename(path).startswith("libZef"))),
      "from", libdir)
PY

if [ -z "$edition" ]; then
  echo "python3-zefmesons: imported and used from the unpacked package"
  exit 0
fi
figure=$scratch/pulls.png
# matplotlib may say it is building its font cache; only a failure is shown.
"$python" -m zefmesons.plot_pulls "$edition" -o "$figure" >"$scratch/plot.log" 2>&1 ||
  fail "plot_pulls from the package exited $?: $(cat "$scratch/plot.log")"
[ "$(head -c 8 "$figure" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] ||
  fail "plot_pulls wrote no PNG"
echo "python3-zefmesons: imported, used and plotted from the unpacked package"
