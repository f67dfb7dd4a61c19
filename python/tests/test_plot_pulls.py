"""python3 -m zefmesons.plot_pulls: the figure written without a display,
exactly as named and in its extension's format, its labels, and what it
says, with which status, when it cannot draw or write one."""

import os
import struct
import subprocess
import sys

import pytest


def plot_pulls(*arguments, cwd=None, python_path_first=None, stdout=subprocess.PIPE):
    """Runs the command; a `stdout` of None runs it with its standard output
    closed."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "MPLBACKEND")}
    if python_path_first:
        env["PYTHONPATH"] = os.pathsep.join([python_path_first, env.get("PYTHONPATH", "")])
    closed = stdout is None
    return subprocess.run([sys.executable, "-m", "zefmesons.plot_pulls", *arguments],
                          stdout=subprocess.DEVNULL if closed else stdout,
                          stderr=subprocess.PIPE, text=True, env=env, cwd=cwd,
                          preexec_fn=(lambda: os.close(1)) if closed else None)


def png_size(path):
    with open(path, "rb") as figure:
        header = figure.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG file"
    return struct.unpack(">II", header[16:24])


def headless_pyplot():
    import matplotlib

    matplotlib.use("Agg")
    from matplotlib import pyplot

    return pyplot


def expect_one_line(result, status, message):
    assert result.returncode == status, result.stderr
    assert "Traceback" not in result.stderr, result.stderr
    assert len(result.stderr.splitlines()) == 1, result.stderr
    # A file name of more than plain characters (a blank) comes quoted.
    assert message in result.stderr.replace("'", ""), result.stderr


@pytest.mark.parametrize("edition", ["2024", "2025"])
def test_the_figure_is_written_headless(edition, data_dir, tmp_path):
    output = tmp_path / "pulls.png"
    result = plot_pulls(os.path.join(data_dir, f"mass_width_{edition}.txt"), "-o", str(output))
    assert result.returncode == 0, result.stderr
    assert "Traceback" not in result.stderr, result.stderr
    width, height = png_size(output)
    # Two panels side by side, a bar for each of the 28 mesons.
    assert width > height > 600


# Exactly the file named, in the format its extension names.
@pytest.mark.parametrize("name, signature", [
    ("pulls.png", b"\x89PNG\r\n\x1a\n"),
    ("figure.svg", b"<?xml"),
    ("talk.pdf", b"%PDF-"),
    ("UPPER.PDF", b"%PDF-"),
    ("two.dots.svg", b"<?xml"),
])
def test_the_output_is_the_file_named_in_its_format(name, signature, data_dir, tmp_path):
    result = plot_pulls(os.path.join(data_dir, "mass_width_2025.txt"), "-o", name, cwd=tmp_path)
    assert result.returncode == 0, result.stderr
    assert os.listdir(tmp_path) == [name]
    with open(tmp_path / name, "rb") as figure:
        assert figure.read(len(signature)) == signature
    assert result.stdout == f"zefmesons.plot_pulls: wrote {name}\n"


def test_without_matplotlib_one_line_and_a_failure(data_dir, tmp_path):
    # A matplotlib that cannot be imported, ahead of the real one.
    blocked = tmp_path / "blocked" / "matplotlib"
    blocked.mkdir(parents=True)
    (blocked / "__init__.py").write_text("raise ImportError('No module named matplotlib')\n")
    result = plot_pulls(os.path.join(data_dir, "mass_width_2025.txt"), cwd=tmp_path,
                        python_path_first=str(tmp_path / "blocked"))
    expect_one_line(result, 1, "matplotlib")
    assert not (tmp_path / "pulls.png").exists()


# 2 for a bad command line or FILE (an extension that names no format too),
# 3 for an output that cannot be written; one line each, and no figure.
@pytest.mark.parametrize("arguments, status, message", [
    (["{data}/bad/mass-not-a-number.txt"], 2, "mass-not-a-number.txt:4: mass"),
    (["no-such-file.txt"], 2, "no-such-file.txt: No such file or directory"),
    ([], 2, "FILE"),
    (["{data}/mass_width_2025.txt", "extra"], 2, "extra"),
    (["{data}/mass_width_2025.txt", "-o", "noext"], 2, "noext"),
    (["{data}/mass_width_2025.txt", "-o", "pulls.jpg"], 2, "pulls.jpg"),
    (["{data}/mass_width_2025.txt", "-o", "pulls.png.txt"], 2, "pulls.png.txt"),
    (["{data}/mass_width_2025.txt", "-o", "dir.png"], 3, "dir.png: Is a directory"),
    (["{data}/mass_width_2025.txt", "-o", "."], 3, "Is a directory"),
    (["{data}/mass_width_2025.txt", "-o", "missing/pulls.svg"], 3, "No such file or directory"),
], ids=lambda value: " ".join(value) if isinstance(value, list) else None)
def test_a_failure_is_one_line_with_its_status(arguments, status, message, data_dir, tmp_path):
    (tmp_path / "dir.png").mkdir()
    result = plot_pulls(*(a.format(data=data_dir) for a in arguments), cwd=tmp_path)
    expect_one_line(result, status, message)
    assert sorted(os.listdir(tmp_path)) == ["dir.png"]
    assert result.stdout == ""


# A full standard output, or a closed one: the figure is written, the report
# is not.
@pytest.mark.parametrize("full", [True, False], ids=["full", "closed"])
def test_a_report_that_cannot_be_written_is_a_write_error(full, data_dir, tmp_path):
    with open("/dev/full", "w") as device:
        result = plot_pulls(os.path.join(data_dir, "mass_width_2025.txt"), "-o", "pulls.png",
                            cwd=tmp_path, stdout=device if full else None)
    expect_one_line(result, 3, "write error on the standard output")
    png_size(tmp_path / "pulls.png")


# The title is the file's first line, else the file's name, drawn as it is:
# a '$' in either is no mathtext.
@pytest.mark.parametrize("title, name", [
    ("* $^$ edition", "edition.txt"),
    (None, "path$^$.txt"),
])
def test_the_title_is_drawn_as_text(title, name, data_dir, tmp_path):
    with open(os.path.join(data_dir, "pdg-fixture.txt")) as fixture:
        pion = next(line for line in fixture if line.startswith("     211 "))
    (tmp_path / name).write_text((title + "\n" if title else "") + pion)
    result = plot_pulls(name, "-o", "pulls.png", cwd=tmp_path)
    assert (result.returncode, result.stderr) == (0, "")
    png_size(tmp_path / "pulls.png")

    pyplot = headless_pyplot()
    import zefmesons
    from zefmesons import plot_pulls as module

    drawn = module.figure(pyplot, zefmesons.compare_pdg(tmp_path / name))
    try:
        drawn.canvas.draw()
        shown = [text.get_text().splitlines()[0] for text in drawn.texts]
    finally:
        pyplot.close(drawn)
    assert shown == [title[2:] if title else str(tmp_path / name)]


# A pull too large for a double (a difference of 39.57 MeV over an error of
# 1e-310 GeV, the smallest the reader takes being the smallest normal double)
# is drawn to the panel's edge, marked, and is no failure; so is a finite
# pull beyond any axis matplotlib can draw ((139.57039 - 156.57) MeV over
# 1e-307 MeV is -1.70e308), marked with its value.
@pytest.mark.parametrize("mass, pull, mark", [
    ("1.00E-01  ", float("inf"), "+inf"),
    ("1.5657E-01", -1.7e308, "-1.7e+308"),
])
def test_a_pull_beyond_the_axis_is_drawn_at_the_edge(mass, pull, mark, data_dir, tmp_path):
    with open(os.path.join(data_dir, "pdg-fixture.txt")) as fixture:
        lines = fixture.read().splitlines(keepends=True)
    pion = next(line for line in lines if line.startswith("     211 "))
    edition = tmp_path / "tiny-error.txt"
    edition.write_text("".join(line for line in lines if line.startswith("*"))
                       + pion.replace("1.39E-01          +1.0E-04 -1.0E-03",
                                      f"{mass}        +1.E-310 -1.E-310"))
    result = plot_pulls(str(edition), "-o", "pulls.png", cwd=tmp_path)
    assert result.returncode == 0, result.stderr
    assert "Traceback" not in result.stderr, result.stderr
    png_size(tmp_path / "pulls.png")

    pyplot = headless_pyplot()
    import matplotlib.patches

    import zefmesons
    from zefmesons import plot_pulls as module

    comparison = zefmesons.compare_pdg(edition)
    assert [row["mass_pull"] for row in comparison[:2]] == pytest.approx([pull] * 2, rel=1e-4)
    drawn = module.figure(pyplot, comparison)
    try:
        mass = drawn.axes[0]
        left, right = mass.get_xlim()
        bars = {round(bar.get_y() + bar.get_height() / 2): bar.get_width() for bar in mass.patches
                if isinstance(bar, matplotlib.patches.Rectangle)
                and bar.get_height() == pytest.approx(0.7)}
        marks = [text.get_text() for text in mass.texts if text.get_text() != "no pull"]
    finally:
        pyplot.close(drawn)
    assert right == -left and 0 < right < float("inf")
    edge = right if pull > 0 else left
    assert bars == {0: edge, 1: edge}, "pi+ and pi- to the edge"
    assert marks == [mark, mark]


# The bars beyond three errors either way are red, those within blue.
def test_a_pull_beyond_three_errors_either_way_is_red():
    pyplot = headless_pyplot()
    import matplotlib.colors
    import matplotlib.patches

    import zefmesons
    from zefmesons import plot_pulls as module

    colours = {"tab:red": "red", "tab:blue": "blue"}
    cases = [(-3.5, "red"), (-3.0, "blue"), (-0.2, "blue"), (0.0, "blue"), (2.99, "blue"),
             (3.01, "red"), (float("-inf"), "red"), (float("inf"), "red"), (-1.7e308, "red")]
    names = [p.name for p in zefmesons.particles()][:len(cases)]
    # Flagged as the comparison flags them: beyond three errors either way.
    rows = [{"name": name, "mass_pull": pull, "width_pull": None,
             "mass_beyond_three_errors": abs(pull) > 3, "width_beyond_three_errors": False,
             "beyond_three_errors": abs(pull) > 3}
            for name, (pull, _) in zip(names, cases)]
    drawn = module.figure(pyplot, zefmesons.Comparison(rows, "a title", "a path"))
    try:
        got = {round(bar.get_y() + bar.get_height() / 2): bar.get_facecolor()
               for bar in drawn.axes[0].patches
               if isinstance(bar, matplotlib.patches.Rectangle)
               and bar.get_height() == pytest.approx(0.7)}
    finally:
        pyplot.close(drawn)
    for position, (pull, expected) in enumerate(cases):
        colour = next((name for written, name in colours.items()
                       if matplotlib.colors.to_rgba(written) == got[position]), got[position])
        assert colour == expected, (names[position], pull)


# Each meson's label is its symbol in mathtext, from the names table.
def test_the_labels_are_the_mesons_symbols(data_dir):
    pyplot = headless_pyplot()
    import zefmesons
    from zefmesons import plot_pulls

    comparison = zefmesons.compare_pdg(os.path.join(data_dir, "mass_width_2025.txt"))
    drawn = plot_pulls.figure(pyplot, comparison)
    try:
        drawn.canvas.draw()  # every label parsed and drawn
        labels = [tick.get_text() for tick in drawn.axes[0].get_yticklabels()]
    finally:
        pyplot.close(drawn)
    assert len(labels) == 28
    expected = {0: r"$\pi^{+}$", 4: r"$\eta^{\prime}$", 8: r"$\bar{K}^{0}$", 9: r"$K_{L}^{0}$",
                15: r"$D_{s}^{+}$", 18: r"$J/\psi$", 24: r"$\bar{B}_{s}^{0}$",
                27: r"$\Upsilon(1S)$"}
    for position, label in expected.items():
        assert labels[position] == label, (comparison[position]["name"], labels[position])


# A bar is red where the comparison flags its quantity beyond three errors,
# whatever its length: the figure takes the comparison's verdict and never
# judges the pull itself. Rows made here, each flag the opposite of what a
# second reading of the pull would give but one.
def test_the_red_bars_are_the_comparisons_flags():
    pyplot = headless_pyplot()
    import matplotlib.colors
    import matplotlib.patches

    import zefmesons
    from zefmesons import plot_pulls

    def row(name, mass_pull, mass_far, width_pull, width_far):
        return {"name": name, "mass_pull": mass_pull, "width_pull": width_pull,
                "mass_beyond_three_errors": mass_far, "width_beyond_three_errors": width_far,
                "beyond_three_errors": mass_far or width_far}

    comparison = zefmesons.Comparison([
        row("pi+", 3.5, False, 1.0, True),   # (meson, mass pull, flag, width pull, flag)
        row("pi-", -0.5, True, -4.0, False),
        row("pi0", 5.0, True, 0.0, False),
    ], "made here", "made-here.txt")
    drawn = plot_pulls.figure(pyplot, comparison)
    red = matplotlib.colors.to_rgba("tab:red")
    try:
        colours = [{round(bar.get_y() + bar.get_height() / 2): bar.get_facecolor() == red
                    for bar in panel.patches
                    if isinstance(bar, matplotlib.patches.Rectangle)
                    and abs(bar.get_height() - 0.7) < 1e-9}
                   for panel in drawn.axes]
        title = drawn._suptitle.get_text()
    finally:
        pyplot.close(drawn)
    assert colours[0] == {0: False, 1: True, 2: True}, "mass"
    assert colours[1] == {0: True, 1: False, 2: False}, "width"
    assert title == "made here\n3 of 3 mesons beyond 3 errors: pi+ pi- pi0"
