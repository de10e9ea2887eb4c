"""The desktop's end-to-end checks (tests/e2e) run against the Windows edition under Wine.

    python3 e2e_under_wine.py MODULE ZURVO.EXE ZURVOD.TXT WINEPREFIX

runs the test module MODULE of tests/e2e (test_screen, test_gameplay...), or one of the Windows
edition's own beside this script (test_windows_*.py), with zurvo.exe started
by `wine` in the prefix WINEPREFIX, each test on its own Xvfb as on the desktop. The checks that
test what only the Linux desktop edition has are skipped, each with the reason in KNOWN
DIFFERENCES below; every other check must pass as it does on the desktop.
"""

import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))

# What the Windows edition does not share with the Linux desktop edition, by test (module.class
# or module.class.test): the reason the desktop's check does not apply.
KNOWN_DIFFERENCES = {
    "test_ending.Signals":
        "POSIX signals are no way to end a Windows program: under Wine SIGTERM kills the "
        "process and SIGINT is ignored; Windows ends it by its close, Alt+F4 or the end of the "
        "session",
    "test_ending.LostDisplay":
        "an X server is no part of Windows: what a lost display does under Wine is Wine's",
    "test_start_failures.StartFailures.test_no_display_at_all":
        "Windows always has a desktop: without an X server Wine itself cannot start",
    "test_start_failures.StartFailures.test_display_without_a_server":
        "Windows always has a desktop: without an X server Wine itself cannot start",
    "test_start_failures.StartFailures.test_no_fixed_pitch_font":
        "the Windows edition carries its glyphs inside the program and needs no font",
    "test_hidpi":
        "the enlargement follows Windows' screen density (per monitor), not GDK_SCALE or "
        "Xft.dpi; hidpi_under_wine.py checks it with Windows' own setting",
}


def skip_known_differences(suite):
    """Marks every test of `suite` that KNOWN_DIFFERENCES names as skipped, with its reason."""
    for test in suite:
        if isinstance(test, unittest.TestSuite):
            skip_known_differences(test)
            continue
        cls = type(test)
        name = f"{cls.__module__}.{cls.__name__}"
        for key, reason in KNOWN_DIFFERENCES.items():
            if key in (cls.__module__, name):
                # The whole class: its set-up does not run either.
                cls.__unittest_skip__ = True
                cls.__unittest_skip_why__ = "Windows edition: " + reason
            elif key == f"{name}.{test._testMethodName}":
                method = getattr(cls, test._testMethodName)
                setattr(cls, test._testMethodName,
                        unittest.skip("Windows edition: " + reason)(method))


def main():
    if len(sys.argv) < 5:
        sys.exit(f"usage: {sys.argv[0]} MODULE ZURVO.EXE ZURVOD.TXT WINEPREFIX")
    module, exe, word_list, prefix = sys.argv[1:5]
    # Read by the harness when it is imported.
    os.environ["ZURVO_E2E_WINE_PREFIX"] = os.path.abspath(prefix)
    sys.path.insert(0, os.path.join(HERE, "..", "e2e"))
    sys.path.insert(0, HERE)  # the Windows edition's own checks (test_windows_*.py)
    import zurvo_e2e as e2e
    sys.argv = [sys.argv[0], exe, word_list]
    tests = __import__(module)
    # The harness's own start: its checks of the tools, then the tests of the module, with
    # the known differences skipped.
    original_main = unittest.main

    def main_with_skips(argv=None, verbosity=2, **_):
        suite = unittest.defaultTestLoader.loadTestsFromModule(tests)
        skip_known_differences(suite)
        result = unittest.TextTestRunner(verbosity=verbosity).run(suite)
        sys.exit(0 if result.wasSuccessful() else 1)

    unittest.main = main_with_skips
    try:
        e2e.main()
    finally:
        unittest.main = original_main


if __name__ == "__main__":
    main()
