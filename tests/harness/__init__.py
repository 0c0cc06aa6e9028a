"""What the tests that drive a built program from outside share: a private X desktop and its
user, the dialogs' facts, the hand-written solves, the worked solution's reading, a Wayland
compositor, and under Wine the build's programs and one class for a prefix. CTest puts the
folder above this package on every Python test's path (physcalc_python_test)."""
