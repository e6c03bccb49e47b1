"""Development aid: draws the pictures into PNG contact sheets, enlarged, to look at.

    python3 preview.py OUTDIR [zoom]

Needs ImageMagick's convert on the path; not used by the build.
"""

import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import notation  # noqa: E402
import pictures  # noqa: E402
import rhythm  # noqa: E402
from raster import bmp4  # noqa: E402


def main():
    out = sys.argv[1]
    zoom = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    os.makedirs(out, exist_ok=True)
    groups = {"notation": notation.pictures(), "rhythm": rhythm.pictures(), "pictures": pictures.pictures()}
    for group, items in groups.items():
        files = []
        for name, (w, h, pal, idx) in items:
            path = os.path.join(out, "%s.bmp" % name)
            with open(path, "wb") as f:
                f.write(bmp4(w, h, pal, idx))
            png = os.path.join(out, "%s.png" % name)
            subprocess.run(["convert", path, "-filter", "point", "-resize", "%d%%" % (zoom * 100),
                            "-bordercolor", "magenta", "-border", "2", png], check=True)
            files.append(png)
        if not files:
            continue
        subprocess.run(["montage", *files, "-tile", "6x", "-geometry", "+6+6", "-background", "#9ba09a",
                        os.path.join(out, group + ".png")], check=True)


if __name__ == "__main__":
    main()
