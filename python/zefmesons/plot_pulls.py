"""Draw every meson's mass and width pull against a PDG mass and width table.

Usage: python3 -m zefmesons.plot_pulls FILE [-o OUT]

Compares the library's 28 mesons with FILE (zefmesons.compare_pdg) and
writes a figure of two panels, mass and width, one bar per meson, each
labelled with the meson's symbol: the pull, (library - file) / the file's
error on the side of the difference. The band of three errors is shaded and
each meson the comparison flags beyond it in that quantity
(mass_beyond_three_errors, width_beyond_three_errors) drawn in red; a meson without a pull (not in the file,
or no error given) is marked "no pull"; an infinite pull (a difference over
an error so small that the quotient overflows), or one beyond 1e300, is
drawn to the panel's edge and marked "+inf" or "-inf", or with its value.
The title is the file's own first line, its edition (else FILE), drawn as it
is, never read as mathtext. The figure is drawn without a display
(matplotlib's Agg backend).

OUT (default pulls.png) is written as named, in the format its extension
says: .png, .svg or .pdf.

Exit status: 0 if OK, 1 if matplotlib is missing, 2 if the command line or
FILE is wrong (an OUT of another extension too), 3 if the figure or the
report could not be written (an OUT that is a directory, a full disk).
Every failure is one line on the standard error.
"""

import argparse
import math
import os
import sys

import zefmesons

PROGRAM = "zefmesons.plot_pulls"
BAND = 3.0
# The panel's half width at most: an axis much wider overflows a double in
# matplotlib's ticks.
LONGEST = 1e300
FORMATS = {".png": "png", ".svg": "svg", ".pdf": "pdf"}

EXIT_NO_MATPLOTLIB = 1
EXIT_USAGE = 2
EXIT_WRITE = 3


class UsageError(Exception):
    """A command line that is wrong."""


class ArgumentParser(argparse.ArgumentParser):
    """argparse, with its errors raised so that main() reports them."""

    def error(self, message):
        raise UsageError(message)


def parse_arguments(argv):
    parser = ArgumentParser(
        prog=f"python3 -m {PROGRAM}",
        description="Draw every meson's mass and width pull against FILE, a Particle Data "
        "Group mass and width table in its Monte Carlo format.",
        epilog="Exit status: 0 if OK, 1 if matplotlib is missing, 2 if the command line or FILE "
        "is wrong, 3 if the figure or the report could not be written.",
    )
    parser.add_argument("file", metavar="FILE", help="the PDG mass and width table")
    parser.add_argument(
        "-o",
        "--output",
        metavar="OUT",
        default="pulls.png",
        help="the figure to write (default: pulls.png), exactly as named, in the format of its "
        "extension: .png, .svg or .pdf",
    )
    return parser.parse_args(argv)


def fail(message, status):
    # Not even this line where the standard error is closed.
    if sys.stderr is not None:
        print(f"{PROGRAM}: {message}", file=sys.stderr)
    return status


def shown(path):
    """A path as a message shows it, whatever bytes it holds."""
    return ascii(path) if not path.isprintable() else path


def label(name):
    """A meson's label: its symbol in matplotlib's mathtext."""
    particle = zefmesons.get(name)
    return f"${particle.latex_name}$" if particle is not None else name


def figure(pyplot, comparison):
    """The figure of the pulls of `comparison`, a zefmesons.Comparison."""
    names = [row["name"] for row in comparison]
    pulls = {q: [row[f"{q}_pull"] for row in comparison] for q in ("mass", "width")}
    # The comparison says which lie beyond three errors; the band only shows it.
    beyond = {q: [row[f"{q}_beyond_three_errors"] for row in comparison]
              for q in ("mass", "width")}
    finite = [abs(p) for values in pulls.values() for p in values
              if p is not None and math.isfinite(p)]
    limit = max([BAND * 1.5] + [min(p, LONGEST) * 1.15 + 0.8 for p in finite])
    drawn, axes = pyplot.subplots(1, 2, sharex=True, sharey=True,
                                  figsize=(11, 0.28 * len(names) + 1.8),
                                  constrained_layout=True)
    positions = range(len(names))
    for panel, quantity in zip(axes, ("mass", "width")):
        panel.axvspan(-BAND, BAND, color="tab:green", alpha=0.12, label="within 3 errors")
        for edge in (-BAND, BAND):
            panel.axvline(edge, color="tab:green", linewidth=0.8)
        panel.axvline(0, color="black", linewidth=0.6)
        for position, pull, far in zip(positions, pulls[quantity], beyond[quantity]):
            if pull is None or math.isnan(pull):
                panel.text(0, position, "no pull", ha="center", va="center", fontsize=7,
                           color="grey")
                continue
            colour = "tab:red" if far else "tab:blue"
            # An infinite pull, or one beyond the longest panel, reaches
            # the edge of the panel.
            inside = abs(pull) <= LONGEST
            length = pull if inside else math.copysign(limit, pull)
            if math.isinf(pull):
                text = "+inf" if pull > 0 else "-inf"
            else:
                text = f"{pull:.2f}" if inside else f"{pull:.3g}"
            panel.barh(position, length, color=colour, height=0.7)
            panel.plot([length], [position], marker="|", color=colour, markersize=9)
            offset = 0.15 if (length >= 0) == inside else -0.15
            panel.text(length + offset, position, text,
                       ha="left" if offset > 0 else "right", va="center", fontsize=7)
        panel.set_xlim(-limit, limit)
        panel.set_title(f"{quantity}: (library - file) / error")
        panel.set_xlabel("pull")
        panel.grid(axis="x", linewidth=0.3)
    axes[0].set_yticks(list(positions), [label(name) for name in names])
    # From the top, with room for the first and the last bar.
    axes[0].set_ylim(len(names) - 0.5, -0.5)
    axes[1].legend(loc="lower right", fontsize=8)
    far_off = [row["name"] for row in comparison if row["beyond_three_errors"]]
    title = comparison.title or comparison.path
    # The title as it is: a '$' in it is no mathtext.
    drawn.suptitle(f"{title}\n{len(far_off)} of {len(names)} mesons beyond 3 errors"
                   + (": " + " ".join(far_off) if far_off else ""), fontsize=10,
                   parse_math=False, usetex=False)
    return drawn


def output_format(output):
    """The format OUT's extension names; a usage error for any other."""
    extension = os.path.splitext(output)[1]
    if extension.lower() not in FORMATS:
        raise UsageError(f"cannot tell the format of {shown(output)!s} from its extension "
                         f"(valid: {', '.join(FORMATS)})")
    return FORMATS[extension.lower()]


def report(message):
    """Writes `message` to the standard output; False where that failed."""
    # A closed standard output is None.
    if sys.stdout is None:
        return False
    try:
        print(message)
        sys.stdout.flush()
    except OSError:
        # Nothing more may go there, not even at exit.
        devnull = os.open(os.devnull, os.O_WRONLY)
        os.dup2(devnull, sys.stdout.fileno())
        os.close(devnull)
        return False
    return True


def main(argv=None):
    try:
        arguments = parse_arguments(sys.argv[1:] if argv is None else argv)
        # A directory cannot be written as a figure, whatever its name.
        if os.path.isdir(arguments.output):
            return fail(f"cannot write {shown(arguments.output)}: Is a directory", EXIT_WRITE)
        fmt = output_format(arguments.output)
    except UsageError as error:
        print(f"{PROGRAM}: {error}; try 'python3 -m {PROGRAM} --help'", file=sys.stderr)
        return EXIT_USAGE
    try:
        import matplotlib
    except ImportError as error:
        return fail(f"needs matplotlib (Debian's python3-matplotlib): {error}",
                    EXIT_NO_MATPLOTLIB)
    matplotlib.use("Agg")
    from matplotlib import pyplot

    try:
        comparison = zefmesons.compare_pdg(arguments.file)
    except OSError as error:
        return fail(f"{shown(arguments.file)}: {error.strerror or error}", EXIT_USAGE)
    except ValueError as error:
        return fail(str(error), EXIT_USAGE)
    drawn = figure(pyplot, comparison)
    try:
        drawn.savefig(arguments.output, format=fmt, dpi=110)
    except OSError as error:
        return fail(f"cannot write {shown(arguments.output)}: {error.strerror or error}",
                    EXIT_WRITE)
    finally:
        pyplot.close(drawn)
    if not report(f"{PROGRAM}: wrote {shown(arguments.output)}"):
        return fail("write error on the standard output", EXIT_WRITE)
    return 0


if __name__ == "__main__":
    sys.exit(main())
