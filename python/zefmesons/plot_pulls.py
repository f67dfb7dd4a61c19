"""Draw every meson's mass and width pull against a PDG mass and width table.

Usage: python3 -m zefmesons.plot_pulls FILE [-o OUT.png]

Makes all 28 mesons, compares them with FILE (zefmesons.compare_pdg) and
writes a figure of two panels, mass and width, one bar per meson: the pull,
(library - file) / the file's error on the side of the difference. The band
of three errors is shaded and each meson beyond it drawn in red; a meson
without a pull (not in the file, or no error given) is marked "no pull".
The title is the file's own first line, its edition. The figure is drawn
without a display (matplotlib's Agg backend).

Exit status: 0 if OK, 1 if matplotlib is missing or the figure could not be
written, 2 if the command line or FILE is wrong.
"""

import argparse
import sys

import zefmesons

PROGRAM = "zefmesons.plot_pulls"
BAND = 3.0


def parse_arguments(argv):
    parser = argparse.ArgumentParser(
        prog=f"python3 -m {PROGRAM}",
        description="Draw every meson's mass and width pull against FILE, a Particle Data "
        "Group mass and width table in its Monte Carlo format.",
    )
    parser.add_argument("file", metavar="FILE", help="the PDG mass and width table")
    parser.add_argument(
        "-o",
        "--output",
        metavar="OUT.png",
        default="pulls.png",
        help="the figure to write (default: pulls.png); its suffix chooses the format",
    )
    return parser.parse_args(argv)


def fail(message, status):
    print(f"{PROGRAM}: {message}", file=sys.stderr)
    return status


def draw(pyplot, comparison, output):
    names = [row["name"] for row in comparison]
    pulls = {q: [row[f"{q}_pull"] for row in comparison] for q in ("mass", "width")}
    known = [abs(p) for values in pulls.values() for p in values if p is not None]
    limit = max([BAND * 1.5] + [p * 1.15 + 0.8 for p in known])
    figure, axes = pyplot.subplots(1, 2, sharex=True, sharey=True,
                                   figsize=(11, 0.28 * len(names) + 1.8),
                                   constrained_layout=True)
    positions = range(len(names))
    for panel, quantity in zip(axes, ("mass", "width")):
        panel.axvspan(-BAND, BAND, color="tab:green", alpha=0.12, label="within 3 errors")
        for edge in (-BAND, BAND):
            panel.axvline(edge, color="tab:green", linewidth=0.8)
        panel.axvline(0, color="black", linewidth=0.6)
        for position, pull in zip(positions, pulls[quantity]):
            if pull is None:
                panel.text(0, position, "no pull", ha="center", va="center", fontsize=7,
                           color="grey")
                continue
            colour = "tab:red" if abs(pull) > BAND else "tab:blue"
            panel.barh(position, pull, color=colour, height=0.7)
            panel.plot([pull], [position], marker="|", color=colour, markersize=9)
            panel.text(pull + (0.15 if pull >= 0 else -0.15), position, f"{pull:.2f}",
                       ha="left" if pull >= 0 else "right", va="center", fontsize=7)
        panel.set_xlim(-limit, limit)
        panel.set_title(f"{quantity}: (library - file) / error")
        panel.set_xlabel("pull")
        panel.grid(axis="x", linewidth=0.3)
    axes[0].set_yticks(list(positions), names)
    axes[0].invert_yaxis()
    axes[1].legend(loc="lower right", fontsize=8)
    beyond = [row["name"] for row in comparison if row["beyond_three_errors"]]
    title = comparison.title or comparison.path
    figure.suptitle(f"{title}\n{len(beyond)} of {len(names)} mesons beyond 3 errors"
                    + (": " + " ".join(beyond) if beyond else ""), fontsize=10)
    figure.savefig(output, dpi=110)
    pyplot.close(figure)


def main(argv=None):
    arguments = parse_arguments(sys.argv[1:] if argv is None else argv)
    try:
        import matplotlib
    except ImportError as error:
        return fail(f"needs matplotlib (Debian's python3-matplotlib): {error}", 1)
    matplotlib.use("Agg")
    from matplotlib import pyplot

    zefmesons.construct()
    try:
        comparison = zefmesons.compare_pdg(arguments.file)
    except OSError as error:
        return fail(f"{arguments.file}: {error.strerror or error}", 2)
    except ValueError as error:
        return fail(str(error), 2)
    try:
        draw(pyplot, comparison, arguments.output)
    except (OSError, ValueError) as error:
        return fail(f"cannot write {arguments.output}: {error}", 1)
    print(f"{PROGRAM}: wrote {arguments.output}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
