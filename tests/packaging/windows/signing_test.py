"""signing_test.py SIGN_CMAKE OSSLSIGNCODE WORK FILE...: the build's signing step, given a
throw-away certificate and its key (with a password), signs each Windows program so that
osslsigncode verifies it against that certificate; without them the build's own files are
unsigned, and a wrong password stops the step."""
import os
import shutil
import subprocess
import sys

PASSWORD = "пароль школы"


def verify(osslsigncode, certificate, path):
    done = subprocess.run([osslsigncode, "verify", "-CAfile", certificate, "-in", path],
                          capture_output=True, text=True)
    return done.returncode == 0 and "Signature verification: ok" in done.stdout


def sign(sign_cmake, osslsigncode, path, certificate, key, password):
    env = dict(os.environ, PHYSCALC_SIGN_PASSWORD=password)
    return subprocess.run(["cmake", f"-DFILE={path}", f"-DOSSLSIGNCODE={osslsigncode}",
                           f"-DCERT={certificate}", f"-DKEY={key}", "-P", sign_cmake],
                          env=env, capture_output=True, text=True).returncode


def main(sign_cmake, osslsigncode, work, *files):
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    certificate, key = os.path.join(work, "cert.pem"), os.path.join(work, "key.pem")
    subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-days", "1",
                    "-subj", "/CN=physcalc test signer", "-addext", "extendedKeyUsage=codeSigning",
                    "-keyout", key, "-out", certificate, "-passout", f"pass:{PASSWORD}"],
                   check=True, capture_output=True)
    failures = []
    for original in files:
        if verify(osslsigncode, certificate, original):
            failures.append(f"{original} is signed though no certificate was given")
        copy = os.path.join(work, os.path.basename(original))
        shutil.copy(original, copy)
        if sign(sign_cmake, osslsigncode, copy, certificate, key, "не тот") == 0:
            failures.append(f"{copy}: signed with a wrong password")
        if sign(sign_cmake, osslsigncode, copy, certificate, key, PASSWORD) != 0:
            failures.append(f"{copy}: the signing step failed")
        elif not verify(osslsigncode, certificate, copy):
            failures.append(f"{copy}: the signature does not verify")
        if [name for name in os.listdir(work) if name.endswith((".password", ".signed"))]:
            failures.append(f"{copy}: the signing step left its password or its output behind")
    if failures:
        sys.exit("\n".join(failures))
    shutil.rmtree(work)
    print("signed and verified:", ", ".join(os.path.basename(f) for f in files))


if __name__ == "__main__":
    main(*sys.argv[1:])
