"""compare_pdg() against meson-table --compare-pdg on the real editions, a
group, and every bad file of the test data."""

import csv
import glob
import io
import os
import re
import subprocess

import pytest

import zefmesons
from conftest import fresh


def cli(meson_table, *arguments):
    return subprocess.run([meson_table, *arguments], capture_output=True, text=True)


def cli_rows(meson_table, *arguments):
    result = cli(meson_table, *arguments, "--csv")
    assert result.returncode == 0, result.stderr
    return list(csv.DictReader(io.StringIO(result.stdout)))


def differences(rows, expected_rows):
    """Each field of `rows` that is not the CSV's field read back, named by
    meson and column; doubles compared exactly."""
    found = []
    if [r["name"] for r in rows] != [r["name"] for r in expected_rows]:
        return [f"rows {[r['name'] for r in rows]} != {[r['name'] for r in expected_rows]}"]
    for row, expected in zip(rows, expected_rows):
        if list(row) != list(expected):
            found.append(f"{row['name']}: columns {list(row)} != {list(expected)}")
            continue
        for column, text in expected.items():
            value = row[column]
            if text == "":
                ok = value is None
            elif isinstance(value, bool):
                ok = text == ("1" if value else "0")
            elif isinstance(value, int):
                ok = value == int(text)
            elif isinstance(value, float):
                ok = value == float(text)
            else:
                ok = value == text
            if not ok:
                found.append(f"{row['name']} {column}: {value!r}, the CSV has {text!r}")
    return found


@pytest.mark.parametrize("edition", ["2024", "2025"])
def test_rows_are_the_tools_csv(edition, data_dir, meson_table):
    path = os.path.join(data_dir, f"mass_width_{edition}.txt")
    comparison = zefmesons.compare_pdg(path)
    assert isinstance(comparison, list) and len(comparison) == 28
    assert differences(comparison, cli_rows(meson_table, "--compare-pdg", path)) == []
    heading = cli(meson_table, "--compare-pdg", path).stdout.splitlines()[0]
    # The tool quotes a file name of more than plain characters (a blank).
    shown = path if re.fullmatch(r"[A-Za-z0-9/._+,:=@%-]+", path) else f"'{path}'"
    assert heading == f"Compared with {shown}: {comparison.title}"
    assert f"{edition} EDITION" in comparison.title


def test_only_the_mesons_made_are_compared(data_dir, meson_table):
    path = os.path.join(data_dir, "mass_width_2025.txt")
    before, after = fresh(f"""
        import json
        import zefmesons
        before = zefmesons.compare_pdg({path!r})
        zefmesons.construct("bottom")
        print(json.dumps([before, zefmesons.compare_pdg({path!r})]))
    """)
    assert before == []
    assert differences(after, cli_rows(meson_table, "--group=bottom", "--compare-pdg", path)) == []


@pytest.mark.parametrize("bad_file", sorted(glob.glob(os.path.join(
    os.environ.get("ZEF_TEST_DATA", ""), "bad", "*.txt"))), ids=os.path.basename)
def test_a_bad_file_raises_the_tools_message(bad_file, meson_table):
    result = cli(meson_table, "--compare-pdg", bad_file)
    assert result.returncode == 2 and result.stdout == ""
    with pytest.raises(ValueError) as raised:
        zefmesons.compare_pdg(bad_file)
    assert f"meson-table: {raised.value}\n" == result.stderr


def test_bad_files_exist(data_dir):
    assert len(glob.glob(os.path.join(data_dir, "bad", "*.txt"))) >= 5


@pytest.mark.parametrize("path, error", [
    ("no-such-file.txt", FileNotFoundError),
    ("", FileNotFoundError),
    (".", IsADirectoryError),
])
def test_a_file_that_cannot_be_read_raises_oserror(path, error, data_dir):
    path = os.path.join(data_dir, path) if path else path
    with pytest.raises(error) as raised:
        zefmesons.compare_pdg(path)
    assert raised.value.filename == path


def test_a_path_like_names_the_file(data_dir):
    import pathlib

    path = pathlib.Path(data_dir) / "mass_width_2025.txt"
    assert zefmesons.compare_pdg(path) == zefmesons.compare_pdg(str(path))
