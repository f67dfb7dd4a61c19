"""Draw three decay spectra, each with its analytic curve, for a talk.

Usage: python3 -m zefmesons.plot_decays [-n N] [--seed S] [-o DIR]

Generates kaon+ and pi0 decays (zefmesons.decay) and writes three pictures
into DIR (default: the current directory):

  kaon_3pi_dalitz.png  the Dalitz plot of kaon+ -> pi+ pi+ pi-, the two
                       pi+ pi- masses squared, with the kinematic boundary;
                       phase space fills it uniformly
  pi0_dalitz_mee.png   the e+ e- mass spectrum of pi0 -> e+ e- gamma against
                       the Kroll-Wada curve (N. M. Kroll and W. Wada, Phys.
                       Rev. 98 (1955) 1355) with F(x) = 1 + 0.0335 x
  ke3_pion_energy.png  the pion energy of kaon+ -> pi0 e+ nu_e against
                       f+(t)^2 p_pi^3, lambda+ = 0.0297

N (default 1000000) is the number of decays of each meson; the figures are
drawn without a display (matplotlib's Agg backend). Exit status: 0 if OK,
1 if matplotlib is missing, 2 if the command line is wrong, 3 if a picture
could not be written.
"""

import argparse
import os
import sys

import numpy

import zefmesons

PROGRAM = "zefmesons.plot_decays"
# Masses, MeV: the library's rows and the PDG's 2025 electron.
M_KAON = 493.677
M_PI = 139.5701
M_PI0 = 134.9766
M_E = 0.51099895
# The slopes of the library's models: the pi0 transition form factor's and
# the charged kaon's Ke3 lambda+ (the tool's page gives their sources).
DALITZ_SLOPE = 0.0335
KE3_SLOPE = 0.0297
M_PI_CHARGED = 139.57039


def pstar(big, m1, m2):
    """The two-body momentum of big -> m1 m2 at rest (numpy arrays too)."""
    s = (big ** 2 - (m1 + m2) ** 2) * (big ** 2 - (m1 - m2) ** 2)
    return numpy.sqrt(numpy.clip(s, 0, None)) / (2 * big)


def primaries_products(rows, names):
    """The events whose primary decayed into exactly `names` (in order),
    and those products' rows, one array per slot."""
    products = rows[rows["parent"] == 0]
    starts = numpy.flatnonzero(rows["index"] == 0)
    counts = numpy.bincount(products["event"] - rows["event"][0],
                            minlength=len(starts))
    first = numpy.searchsorted(products["event"], rows["event"][starts])
    keep = counts == len(names)
    for slot, name in enumerate(names):
        index = numpy.minimum(first + slot, len(products) - 1)
        keep &= products["name"][index] == name
    return [products[first[keep] + slot] for slot in range(len(names))]


def mass2(a, b):
    return ((a["e"] + b["e"]) ** 2 - (a["px"] + b["px"]) ** 2
            - (a["py"] + b["py"]) ** 2 - (a["pz"] + b["pz"]) ** 2)


def dalitz_boundary(big, m1, m2, m3, points=400):
    """The Dalitz plot's boundary in (m12^2, m23^2) (PDG review of
    kinematics, eq. 49.23): for each m12^2 the extremes of m23^2."""
    s12 = numpy.linspace((m1 + m2) ** 2, (big - m3) ** 2, points)
    m12 = numpy.sqrt(s12)
    e2 = (s12 - m1 ** 2 + m2 ** 2) / (2 * m12)
    e3 = (big ** 2 - s12 - m3 ** 2) / (2 * m12)
    p2 = numpy.sqrt(numpy.clip(e2 ** 2 - m2 ** 2, 0, None))
    p3 = numpy.sqrt(numpy.clip(e3 ** 2 - m3 ** 2, 0, None))
    low = (e2 + e3) ** 2 - (p2 + p3) ** 2
    high = (e2 + e3) ** 2 - (p2 - p3) ** 2
    return (numpy.concatenate([s12, s12[::-1], s12[:1]]),
            numpy.concatenate([low, high[::-1], low[:1]]))


def draw_dalitz(pyplot, kaons, path):
    p1, p2, p3 = primaries_products(kaons, ["pi+", "pi+", "pi-"])
    # The two pi+ pi- pairs, in GeV^2.
    s13 = mass2(p1, p3) / 1e6
    s23 = mass2(p2, p3) / 1e6
    fig, ax = pyplot.subplots(figsize=(6, 5.5))
    hist = ax.hist2d(s13, s23, bins=60, cmap="viridis")
    fig.colorbar(hist[3], ax=ax, label="events per bin")
    x, y = dalitz_boundary(M_KAON, M_PI, M_PI, M_PI)
    ax.plot(x / 1e6, y / 1e6, color="red", lw=1.5, label="kinematic boundary")
    ax.set_xlabel(r"$m^2(\pi^+_1\pi^-)$ [GeV$^2$]")
    ax.set_ylabel(r"$m^2(\pi^+_2\pi^-)$ [GeV$^2$]")
    ax.set_title(rf"$K^+\to\pi^+\pi^+\pi^-$: {len(s13)} events, phase space")
    ax.legend(loc="upper right")
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    pyplot.close(fig)


def draw_mee(pyplot, pions, path):
    minus, plus, _ = primaries_products(pions, ["e-", "e+", "gamma"])
    x = mass2(minus, plus) / M_PI0 ** 2
    nu2 = 4 * M_E ** 2 / M_PI0 ** 2
    edges = numpy.geomspace(nu2, 1, 41)
    counts, _ = numpy.histogram(x, edges)
    centres = numpy.sqrt(edges[1:] * edges[:-1])
    fig, ax = pyplot.subplots(figsize=(6.5, 4.8))
    ax.errorbar(numpy.sqrt(centres) * M_PI0, counts / numpy.diff(edges),
                yerr=numpy.sqrt(counts) / numpy.diff(edges), fmt="o", ms=3,
                label=f"generated, {len(x)} events")
    # dGamma/dx ~ (1/x)(1 - x)^3 (1 + nu^2 / 2x) beta F(x)^2, normalised
    # to the events over the same range.
    fine = numpy.geomspace(nu2 * 1.0001, 1, 2000)
    beta = numpy.sqrt(1 - nu2 / fine)
    curve = (1 - fine) ** 3 * (1 + nu2 / (2 * fine)) * beta * (1 + DALITZ_SLOPE * fine) ** 2 / fine
    area = numpy.sum(0.5 * (curve[1:] + curve[:-1]) * numpy.diff(fine))
    ax.plot(numpy.sqrt(fine) * M_PI0, curve * len(x) / area, color="red",
            label=rf"Kroll-Wada, $F(x) = 1 + {DALITZ_SLOPE}\,x$")
    ax.set_xscale("log")
    ax.set_yscale("log")
    shown = counts[counts > 0] / numpy.diff(edges)[counts > 0]
    ax.set_ylim(0.3 * shown.min(), 3 * shown.max())
    ax.set_xlabel(r"$m_{ee}$ [MeV]")
    ax.set_ylabel(r"$dN/dx$, $x = m_{ee}^2/M_{\pi^0}^2$")
    ax.set_title(r"$\pi^0\to e^+e^-\gamma$")
    ax.legend()
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    pyplot.close(fig)


def draw_ke3(pyplot, kaons, path):
    pion, _, _ = primaries_products(kaons, ["pi0", "e+", "nu_e"])
    energy = pion["e"]
    emax = (M_KAON ** 2 + M_PI0 ** 2) / (2 * M_KAON)
    edges = numpy.linspace(M_PI0, emax, 41)
    counts, _ = numpy.histogram(energy, edges)
    centres = 0.5 * (edges[1:] + edges[:-1])
    fig, ax = pyplot.subplots(figsize=(6.5, 4.8))
    ax.errorbar(centres, counts, yerr=numpy.sqrt(counts), fmt="o", ms=3,
                label=f"generated, {len(energy)} events")
    fine = numpy.linspace(M_PI0, emax, 800)
    t = M_KAON ** 2 + M_PI0 ** 2 - 2 * M_KAON * fine
    p = numpy.sqrt(numpy.clip(fine ** 2 - M_PI0 ** 2, 0, None))
    curve = (1 + KE3_SLOPE * t / M_PI_CHARGED ** 2) ** 2 * p ** 3
    area = numpy.sum(0.5 * (curve[1:] + curve[:-1]) * numpy.diff(fine))
    ax.plot(fine, curve * len(energy) * (edges[1] - edges[0]) / area, color="red",
            label=rf"$f_+(t)^2 p_\pi^3$, $\lambda_+ = {KE3_SLOPE}$")
    ax.set_xlabel(r"$E_{\pi^0}$ in the kaon's frame [MeV]")
    ax.set_ylabel("events per bin")
    ax.set_title(r"$K^+\to\pi^0 e^+\nu_e$")
    ax.legend(loc="upper left")
    fig.tight_layout()
    fig.savefig(path, dpi=110)
    pyplot.close(fig)


class ArgumentParser(argparse.ArgumentParser):
    """argparse, with its errors raised so that main() reports them."""

    def error(self, message):
        raise ValueError(message)


def main(argv=None):
    parser = ArgumentParser(prog=PROGRAM, description="Draw three decay spectra with their "
                            "analytic curves.")
    parser.add_argument("-n", type=int, default=1000000, help="decays of each meson")
    parser.add_argument("--seed", type=int, default=0, help="the random numbers' seed")
    parser.add_argument("-o", "--output", default=".", help="the directory to write into")
    try:
        args = parser.parse_args(argv)
        if args.n < 1000 or args.seed < 0:
            raise ValueError("-n must be 1000 or more and --seed 0 or more")
    except ValueError as error:
        print(f"{PROGRAM}: {error}", file=sys.stderr)
        return 2
    try:
        import matplotlib
    except ImportError as error:
        print(f"{PROGRAM}: needs matplotlib (Debian's python3-matplotlib): {error}",
              file=sys.stderr)
        return 1
    matplotlib.use("Agg")
    from matplotlib import pyplot

    # The directory is made, or found unwritable, before a million decays.
    try:
        os.makedirs(args.output, exist_ok=True)
    except OSError as error:
        print(f"{PROGRAM}: {error}", file=sys.stderr)
        return 3
    kaons = zefmesons.decay("kaon+", args.n, seed=args.seed)
    pions = zefmesons.decay("pi0", args.n, seed=args.seed)
    try:
        draw_dalitz(pyplot, kaons, os.path.join(args.output, "kaon_3pi_dalitz.png"))
        draw_mee(pyplot, pions, os.path.join(args.output, "pi0_dalitz_mee.png"))
        draw_ke3(pyplot, kaons, os.path.join(args.output, "ke3_pion_energy.png"))
    except OSError as error:
        print(f"{PROGRAM}: {error}", file=sys.stderr)
        return 3
    return 0


if __name__ == "__main__":
    sys.exit(main())
