"""The level schema agrees with the game's own checks.

Every shipped level and every level fixture that `tessera-cli lint` accepts must pass the schema (the
schema is never stricter than the game), each file in tests/levels/fixtures/schema-invalid must be
refused by both, and the schema's item ids are the catalogue's.

Usage: check_level_schema.py SOURCE_ROOT TESSERA_CLI
"""

import json
import pathlib
import subprocess
import sys

try:
    import jsonschema
except ImportError:
    sys.exit("check_level_schema: the jsonschema module is missing (Debian package python3-jsonschema)")


def lint_accepts(cli, file):
    run = subprocess.run([cli, "lint", str(file)], capture_output=True, text=True)
    if run.returncode not in (0, 1):
        sys.exit(f"check_level_schema: lint could not check {file}: {run.stderr}")
    return run.returncode == 0


def schema_errors(validator, file):
    document = json.loads(file.read_text(encoding="utf-8"))
    return [f"{'/'.join(map(str, e.absolute_path)) or '(document)'}: {e.message}" for e in validator.iter_errors(document)]


def main():
    root = pathlib.Path(sys.argv[1])
    cli = sys.argv[2]
    schema = json.loads((root / "docs/level.schema.json").read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    catalogue_ids = sorted(int(key) for key in json.loads((root / "resources/Config/ItemInfo.json").read_text()))
    if schema["$defs"]["itemId"]["enum"] != catalogue_ids:
        failures.append(f"the schema's item ids {schema['$defs']['itemId']['enum']} are not the catalogue's {catalogue_ids}")

    shipped = sorted((root / "resources/Levels").glob("*.json"))
    fixtures = [f for f in sorted((root / "tests").rglob("*.json"))
                if "schema-invalid" not in f.parts and '"middleItems"' in f.read_text(encoding="utf-8", errors="replace")]
    accepted = 0
    for file in shipped + fixtures:
        try:
            errors = schema_errors(validator, file)
        except json.JSONDecodeError:
            continue  # not JSON: lint refuses it and the schema has nothing to say
        if not lint_accepts(cli, file):
            continue
        accepted += 1
        failures += [f"{file}: accepted by lint, refused by the schema: {error}" for error in errors]
    if accepted < len(shipped):
        failures.append(f"only {accepted} files were accepted by lint; every shipped level should be")

    invalid = sorted((root / "tests/levels/fixtures/schema-invalid").glob("*.json"))
    if not invalid:
        failures.append("no files in tests/levels/fixtures/schema-invalid")
    for file in invalid:
        if lint_accepts(cli, file):
            failures.append(f"{file}: meant to be invalid, but lint accepts it")
        if not schema_errors(validator, file):
            failures.append(f"{file}: meant to be invalid, but the schema accepts it")

    for failure in failures:
        print(failure)
    print(f"check_level_schema: {accepted} valid files and {len(invalid)} invalid ones checked, "
          f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
