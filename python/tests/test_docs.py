"""The examples of the module's page, docs/python.md: every `>>>` block,
run in order in one fresh interpreter from the top of the source tree, as
the page says, and each printing what the page shows."""

import pathlib
import re
import subprocess
import sys

SOURCE = pathlib.Path(__file__).resolve().parents[2]
PAGE = SOURCE / "docs" / "python.md"

RUN_EXAMPLES = """
import doctest, re, sys
page = sys.argv[1]
with open(page, encoding="utf-8") as text:
    blocks = re.findall(r"^```python\\n(.*?)^```", text.read(), re.M | re.S)
examples = "\\n".join(block for block in blocks if block.startswith(">>>"))
test = doctest.DocTestParser().get_doctest(examples, {}, page, page, 0)
runner = doctest.DocTestRunner()
runner.run(test)
print(f"{runner.tries} examples, {runner.failures} failed")
sys.exit(1 if runner.failures or not runner.tries else 0)
"""


def test_the_pages_examples_print_what_it_shows():
    run = subprocess.run([sys.executable, "-c", RUN_EXAMPLES, str(PAGE)], cwd=SOURCE,
                         capture_output=True, text=True)
    assert run.returncode == 0, run.stdout + run.stderr
