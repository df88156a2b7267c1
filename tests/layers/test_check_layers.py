#!/usr/bin/env python3
"""The include check on tiny trees: one file with one include each."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

# (file, include, listed as controller code, passes)
CASES = [
    ("app/A.cpp", "plan/B.h", False, True),
    ("main/main.cpp", "app/B.h", False, True),
    ("plan/A.cpp", "layout/B.h", False, True),
    ("plan/A.cpp", "model/B.h", False, True),
    ("design/A.cpp", "model/B.h", False, True),
    ("model/A.cpp", "catalogue/B.h", False, True),
    ("platform/stage/A.cpp", "platform/B.h", False, True),
    ("main/main.cpp", "StartFrame.h", False, True),
    ("plan/A.cpp", "app/ProposalApp.h", True, True),
    ("plan/A.cpp", "app/ProposalApp.h", False, False),
    ("app/A.cpp", "main/B.h", False, False),
    ("design/A.cpp", "output/B.h", False, False),
    ("model/A.cpp", "design/B.h", False, False),
    ("model/A.cpp", "plan/B.h", False, False),
    ("catalogue/A.cpp", "model/B.h", False, False),
    ("platform/A.cpp", "catalogue/B.h", False, False),
    ("platform/stage/A.h", "design/B.h", False, False),
    ("Loose.cpp", "app/B.h", False, False),
]


class TestCheckLayers(unittest.TestCase):
    def test_cases(self):
        for path, include, listed, passes in CASES:
            with self.subTest(path=path, include=include, listed=listed):
                with tempfile.TemporaryDirectory() as src:
                    full = os.path.join(src, path)
                    os.makedirs(os.path.dirname(full), exist_ok=True)
                    with open(full, "w", encoding="utf-8") as f:
                        f.write(f'#include "{include}"\n')
                    if include == "StartFrame.h":
                        open(os.path.join(os.path.dirname(full), include), "w").close()
                    listing = os.path.join(src, "list.txt")
                    with open(listing, "w", encoding="utf-8") as f:
                        f.write("# controller code\n" + (path + "\n" if listed else ""))
                    faults = check_layers.check(src, listing)
                    self.assertEqual(not faults, passes, faults)


if __name__ == "__main__":
    unittest.main()
