"""python3 -m zefmesons.plot_pulls: the figure written without a display,
and what it says when it cannot draw one."""

import os
import struct
import subprocess
import sys

import pytest


def plot_pulls(*arguments, cwd=None, python_path_first=None):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "MPLBACKEND")}
    if python_path_first:
        env["PYTHONPATH"] = os.pathsep.join([python_path_first, env.get("PYTHONPATH", "")])
    return subprocess.run([sys.executable, "-m", "zefmesons.plot_pulls", *arguments],
                          capture_output=True, text=True, env=env, cwd=cwd)


def png_size(path):
    with open(path, "rb") as figure:
        header = figure.read(24)
    assert header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is not a PNG file"
    return struct.unpack(">II", header[16:24])


@pytest.mark.parametrize("edition", ["2024", "2025"])
def test_the_figure_is_written_headless(edition, data_dir, tmp_path):
    output = tmp_path / "pulls.png"
    result = plot_pulls(os.path.join(data_dir, f"mass_width_{edition}.txt"), "-o", str(output))
    assert result.returncode == 0, result.stderr
    assert "Traceback" not in result.stderr, result.stderr
    width, height = png_size(output)
    # Two panels side by side, a bar for each of the 28 mesons.
    assert width > height > 600


def test_without_matplotlib_one_line_and_a_failure(data_dir, tmp_path):
    # A matplotlib that cannot be imported, ahead of the real one.
    blocked = tmp_path / "blocked" / "matplotlib"
    blocked.mkdir(parents=True)
    (blocked / "__init__.py").write_text("raise ImportError('No module named matplotlib')\n")
    result = plot_pulls(os.path.join(data_dir, "mass_width_2025.txt"), cwd=tmp_path,
                        python_path_first=str(tmp_path / "blocked"))
    assert result.returncode != 0
    assert len(result.stderr.splitlines()) == 1 and "matplotlib" in result.stderr, result.stderr
    assert not (tmp_path / "pulls.png").exists()


@pytest.mark.parametrize("arguments, status, message", [
    (["bad/mass-not-a-number.txt"], 2, "mass-not-a-number.txt:4: mass"),
    (["no-such-file.txt"], 2, "no-such-file.txt"),
    ([], 2, "FILE"),
])
def test_bad_input_one_line_and_no_figure(arguments, status, message, data_dir, tmp_path):
    arguments = [os.path.join(data_dir, a) for a in arguments]
    result = plot_pulls(*arguments, cwd=tmp_path)
    assert result.returncode == status
    # A file name of more than plain characters (a blank) comes quoted.
    assert message in result.stderr.splitlines()[-1].replace("'", ""), result.stderr
    assert not (tmp_path / "pulls.png").exists()
