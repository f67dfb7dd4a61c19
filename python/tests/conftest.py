"""What the module's tests share: the expected meson data, the paths of
meson-table and the test data, and a fresh interpreter for each scenario
that depends on what the process has made so far."""

import inspect
import json
import os
import pathlib
import re
import subprocess
import sys
import textwrap

import pytest


def _required_path(variable):
    value = os.environ.get(variable)
    if not value:
        pytest.fail(f"{variable} is not set; run the tests through ctest")
    return value


@pytest.fixture(scope="session", autouse=True)
def all_mesons_made():
    """In the test process itself, every meson is made first, in the
    constructor's order; scenarios that depend on what is made run in a
    fresh interpreter (fresh(), run_python())."""
    import zefmesons

    zefmesons.construct()


@pytest.fixture(scope="session")
def expected_mesons():
    """The 28 mesons of the project's transcription, in the constructor's
    order, as the exporting program writes them."""
    exporter = _required_path("ZEF_EXPORT_MESON_DATA")
    return json.loads(subprocess.run([exporter], check=True, capture_output=True).stdout)


@pytest.fixture(scope="session")
def data_dir():
    return _required_path("ZEF_TEST_DATA")


def pytest_runtest_setup(item):
    """The Particle Data Group's editions (mass_width_<year>.txt) are left
    out of a repacked source: a test that names one, in its code, its
    parameters or a file its code names (a page whose examples it runs), is
    skipped where that file is absent, and says why."""
    data = os.environ.get("ZEF_TEST_DATA")
    function = getattr(item, "function", None)
    if not data or function is None:
        return
    named = inspect.getsource(function)
    for name in function.__code__.co_names:
        value = function.__globals__.get(name)
        if isinstance(value, pathlib.PurePath) and value.is_file():
            named += value.read_text(encoding="utf-8")
    callspec = getattr(item, "callspec", None)
    if callspec is not None:
        named += repr(callspec.params)
    for edition in sorted(set(re.findall(r"mass_width_(\d{4}|\{edition\})\.txt", named))):
        years = [callspec.params["edition"]] if edition == "{edition}" and callspec else [edition]
        for year in years:
            path = os.path.join(data, f"mass_width_{year}.txt")
            if not os.path.exists(path):
                pytest.skip(f"no PDG edition {path} in this source (a repacked one leaves "
                            "the editions out)")


@pytest.fixture(scope="session")
def meson_table():
    path = os.environ.get("ZEF_MESON_TABLE")
    if not path:
        pytest.skip("meson-table is not built (ZEF_BUILD_TOOLS=OFF)")
    return path


def run_python(code, *arguments, check=True, env=None):
    """Runs `code` in a fresh interpreter (the one running the tests) and
    returns the finished process; stdout and stderr as text."""
    result = subprocess.run(
        [sys.executable, "-c", textwrap.dedent(code), *arguments],
        capture_output=True,
        text=True,
        env=env,
    )
    if check and result.returncode != 0:
        pytest.fail(f"the fresh interpreter exited {result.returncode}:\n{result.stderr}")
    return result


def planting(plant):
    """The environment that plants `plant`'s definitions into the particle
    table before anything is made (tests/support/PlantedDefinitions.cc). The
    module is preloaded by name from its directory: LD_PRELOAD splits at
    blanks, which the build's path may hold."""
    module = _required_path("ZEF_PLANTED_DEFINITIONS")
    directory, name = os.path.split(module)
    return dict(os.environ, LD_PRELOAD=name, LD_LIBRARY_PATH=directory, ZEF_PLANT=plant)


def fresh(code, env=None):
    """The JSON value the code in a fresh interpreter prints last."""
    lines = run_python(code, env=env).stdout.splitlines()
    return json.loads(lines[-1])
