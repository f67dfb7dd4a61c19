"""What the module's tests share: the expected meson data, the paths of
meson-table and the test data, and a fresh interpreter for each scenario
that depends on what the process has made so far."""

import json
import os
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
