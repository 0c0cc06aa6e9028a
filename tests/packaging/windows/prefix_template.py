"""prefix_template.py WINE_SH TEMPLATE: makes the template prefix the package tests copy, once
per build tree, with wine.sh as the build's own prefix is made. It is made beside its place
and moved there only when Wine has ended in it, so a test never copies one half made or one
that Wine still writes to; afterwards nothing runs in it."""
import os
import shutil
import subprocess
import sys


def main(wine_sh, template):
    if os.path.isfile(os.path.join(template, "ready")):
        print("the template prefix is there:", template)
        return
    work = template + ".new"
    home = template + ".home"
    for folder in (work, home, template):
        shutil.rmtree(folder, ignore_errors=True)
    os.makedirs(home)
    env = dict(os.environ, PHYSCALC_WINE_PREFIX=work, HOME=home, WINEDEBUG="-all",
               WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d")
    env.pop("DISPLAY", None)
    subprocess.run([wine_sh, "cmd", "/c", "exit"], env=env, check=True, timeout=300,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    subprocess.run(["wineserver", "-w"], env=dict(env, WINEPREFIX=work), check=True, timeout=120)
    os.rename(work, template)
    shutil.rmtree(home)
    os.remove(work + ".lock")  # wine.sh's, beside the prefix it made
    print("made the template prefix", template)


if __name__ == "__main__":
    main(*sys.argv[1:])
