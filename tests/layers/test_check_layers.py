#!/usr/bin/env python3
"""The include check on tiny trees: one file with one include each."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# (file, include, passes)
CASES = [
    ("app/A.cpp", "plan/B.h", True),
    ("main/main.cpp", "app/B.h", True),
    ("plan/A.cpp", "layout/B.h", True),
    ("plan/A.cpp", "model/B.h", True),
    ("design/A.cpp", "model/B.h", True),
    ("model/A.cpp", "catalogue/B.h", True),
    ("platform/stage/A.cpp", "platform/B.h", True),
    ("main/main.cpp", "StartFrame.h", True),
    ("plan/A.cpp", "app/ProposalApp.h", False),
    ("app/A.cpp", "main/B.h", False),
    ("design/A.cpp", "output/B.h", False),
    ("model/A.cpp", "design/B.h", False),
    ("model/A.cpp", "plan/B.h", False),
    ("catalogue/A.cpp", "model/B.h", False),
    ("platform/A.cpp", "catalogue/B.h", False),
    ("platform/stage/A.h", "design/B.h", False),
    ("Loose.cpp", "app/B.h", False),
]


class TestCheckLayers(unittest.TestCase):
    def test_cases(self):
        for path, include, passes in CASES:
            with self.subTest(path=path, include=include):
                with tempfile.TemporaryDirectory() as src:
                    full = os.path.join(src, path)
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(f'#include "{include}"\n')
                    if include == "StartFrame.h":
                        open(os.path.join(os.path.dirname(full), include), "w").close()
                    faults = check_layers.check(src)
                    self.assertEqual(not faults, passes, faults)


if __name__ == "__main__":
    unittest.main()
