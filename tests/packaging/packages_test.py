#!/usr/bin/env python3
"""The .deb and the .rpm as one cpack run makes them from the build: lintian reports nothing
the package does not override, the program is hardened, rpmlint finds no error, the debug
symbols are in physcalc-dbgsym, and the program unpacked from the .deb starts. The packages
are written to a scratch folder, not among the build's files, and removed at the end.

    packages_test.py <cpack> <build folder> <source folder> <physcalc binary> <version>
"""
import glob
import os
import re
import subprocess
import sys
import tempfile

from harness.desktop import Desktop, StepFailed


def run(command, may_fail=False):
    done = subprocess.run(command, capture_output=True, text=True, timeout=300)
    if done.returncode != 0 and not may_fail:
        raise StepFailed(f"{' '.join(command)}:\n{done.stdout}{done.stderr}")
    return done


def one(pattern):
    found = glob.glob(pattern)
    if len(found) != 1:
        raise StepFailed(f"not one package {pattern}: {found}")
    return found[0]


def check_lintian(deb):
    # Every tag, down to pedantic and informational ones, is a failure unless overridden.
    tags = run(["lintian", "--pedantic", "--display-info", deb], may_fail=True).stdout
    if tags.strip():
        raise StepFailed(f"lintian:\n{tags}")


def check_hardening(program):
    # Debian 12's C start files (Scrt1.o, crti.o) are built without CET, so no program linked
    # with them is marked for control-flow protection; the code's own entries are checked below.
    run(["hardening-check", "--nocfprotection", program])
    if "endbr64" not in run(["objdump", "-d", program]).stdout:
        raise StepFailed(f"{program}: no endbr64 in the code: built without -fcf-protection")


def check_debug_symbols(program, dbgsym):
    notes = run(["readelf", "-n", program]).stdout
    build_id = re.search(r"Build ID: ([0-9a-f]{2})([0-9a-f]+)", notes)
    if not build_id or "debug_info" in run(["readelf", "-S", program]).stdout:
        raise StepFailed(f"{program}: not stripped, or without a build id")
    wanted = f"./usr/lib/debug/.build-id/{build_id[1]}/{build_id[2]}.debug"
    if wanted not in run(["dpkg-deb", "-c", dbgsym]).stdout:
        raise StepFailed(f"{dbgsym} lacks {wanted}")


def check_rpmlint(rpm, source):
    done = run(["rpmlint", "-c", f"{source}/packaging/rpmlint.toml", rpm], may_fail=True)
    if done.returncode != 0:
        raise StepFailed(f"rpmlint:\n{done.stdout}{done.stderr}")


def start(program, version):
    answer = run([program, "--version"]).stdout
    if answer != f"physcalc {version}\n":
        raise StepFailed(f"{program} --version: {answer!r}")
    with Desktop() as desktop:
        started = desktop.start([program], "C.UTF-8")
        main_window = desktop.window("Вычисление физических формул")
        desktop.close_program(started, main_window)


def main():
    cpack, build, source, built_program, version = sys.argv[1:6]
    with tempfile.TemporaryDirectory() as scratch:
        packages = os.path.join(scratch, "packages")
        run([cpack, "--config", f"{build}/CPackConfig.cmake", "-B", packages])
        deb = one(f"{packages}/physcalc_{version}_*.deb")
        dbgsym = one(f"{packages}/physcalc-dbgsym_{version}_*.ddeb")
        rpm = one(f"{packages}/physcalc-{version}-*.rpm")

        check_lintian(deb)
        check_rpmlint(rpm, source)
        root = os.path.join(scratch, "root")
        run(["dpkg-deb", "-x", deb, root])
        packaged_program = f"{root}/usr/bin/physcalc"
        for program in (built_program, packaged_program):
            check_hardening(program)
        check_debug_symbols(packaged_program, dbgsym)
        start(packaged_program, version)
    print("1 passed, 0 failed")


if __name__ == "__main__":
    try:
        main()
    except StepFailed as failure:
        print(f"packages: {failure}", file=sys.stderr)
        sys.exit(1)
