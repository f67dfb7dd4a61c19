"""compare_pdg() against meson-table --compare-pdg on the real editions, the
mesons chosen, every bad file of the test data, and the paths and titles
that are not text."""

import csv
import glob
import io
import os
import re
import shutil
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


# All 28 by default, made on demand, in the constructor's order whatever was
# made before; or the mesons given, in their order, made alone.
def test_the_mesons_compared_are_made_on_demand(data_dir, meson_table):
    path = os.path.join(data_dir, "mass_width_2025.txt")
    every, every_made = fresh(f"""
        import json
        import zefmesons
        zefmesons.find("B0")
        every = zefmesons.compare_pdg({path!r})
        every_made = len(zefmesons.particles())
        print(json.dumps([every, every_made]))
    """)
    assert every_made == 28
    assert differences(every, cli_rows(meson_table, "--compare-pdg", path)) == []
    chosen, chosen_made = fresh(f"""
        import json
        import zefmesons
        rows = zefmesons.compare_pdg({path!r}, mesons=["K+", -211, zefmesons.JPsi(), "Bs0"])
        print(json.dumps([rows, [p.name for p in zefmesons.particles()]]))
    """)
    assert chosen_made == ["J/psi", "kaon+", "pi-", "Bs0"]
    assert differences(chosen, cli_rows(meson_table, "--compare-pdg", path, "kaon+", "pi-",
                                        "J/psi", "Bs0")) == []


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


def test_a_path_like_or_bytes_names_the_file(data_dir):
    import pathlib

    path = pathlib.Path(data_dir) / "mass_width_2025.txt"
    expected = zefmesons.compare_pdg(str(path))
    for given in (path, os.fsencode(path)):
        rows = zefmesons.compare_pdg(given)
        assert rows == expected and rows.path == given and rows.title == expected.title


# A file name that is not UTF-8 is its bytes: given as bytes, or as the str
# os.fsdecode() makes of them; an OSError names it as given.
def test_a_file_name_that_is_not_utf8_is_accepted(data_dir, tmp_path):
    edition = os.path.join(data_dir, "mass_width_2025.txt")
    name = os.fsencode(tmp_path) + b"/edition-\xff\xfe.txt"
    shutil.copyfile(edition, name)
    expected = zefmesons.compare_pdg(edition)
    for given in (name, os.fsdecode(name)):
        assert zefmesons.compare_pdg(given) == expected, given
    for given in (name + b".missing", os.fsdecode(name + b".missing")):
        with pytest.raises(FileNotFoundError) as raised:
            zefmesons.compare_pdg(given)
        assert raised.value.filename == given


# A title that is not UTF-8 reads as meson-table shows it: each byte that is
# not printable ASCII a C escape (\351 for Latin-1's e acute).
def test_a_title_that_is_not_utf8_is_escaped_as_the_tool_shows_it(data_dir, meson_table, tmp_path):
    with open(os.path.join(data_dir, "pdg-fixture.txt"), "rb") as fixture:
        lines = fixture.read().split(b"\n")
    for title, expected in [(b" Caf\xe9 edition", "Caf\\351 edition"),
                            (" Caf\u00e9 edition".encode(), "Caf\u00e9 edition")]:
        path = tmp_path / "titled.txt"
        path.write_bytes(b"\n".join([b"*" + title] + lines[1:]))
        assert zefmesons.compare_pdg(path).title == expected
    # The tool's heading, with the Latin-1 title.
    path.write_bytes(b"\n".join([b"* Caf\xe9 edition"] + lines[1:]))
    heading = cli(meson_table, "--compare-pdg", str(path)).stdout.splitlines()[0]
    assert heading == f"Compared with {path}: Caf\\351 edition"
