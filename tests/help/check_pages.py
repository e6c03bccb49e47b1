#!/usr/bin/env python3
"""Checks the help pages of a distribution folder: every link, image and stylesheet of every page
names a file that exists (compared as Windows would, without regard to letter case), and every
"#name" names an element of the page it points into. Prints one line per fault; exit 1 if any.

    check_pages.py <dist folder> [page ...]

The pages are paths under the folder; without them, every .html page in it is checked.
"""
import html.parser
import os
import sys
import urllib.parse


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__()
        self.references = []  # (tag, attribute, value)
        self.ids = set()

    def handle_starttag(self, tag, attrs):
        for name, value in attrs:
            if name == "id" and value:
                self.ids.add(value)
            if (tag, name) in {("a", "href"), ("img", "src"), ("link", "href"), ("script", "src")} and value:
                self.references.append((tag, name, value))


def find_case_insensitive(folder, relative):
    path = folder
    for part in relative.replace("\\", "/").split("/"):
        if part in ("", "."):
            continue
        if part == "..":
            path = os.path.dirname(path)
            continue
        try:
            names = {n.lower(): n for n in os.listdir(path)}
        except OSError:
            return None
        if part.lower() not in names:
            return None
        path = os.path.join(path, names[part.lower()])
    return path


def parse(path):
    page = Page()
    with open(path, encoding="utf-8") as f:
        page.feed(f.read())
    return page


def main():
    dist = sys.argv[1]
    faults = []
    pages = [os.path.join(dist, page) for page in sys.argv[2:]]
    if not pages:
        for folder, _, files in os.walk(dist):
            pages += [os.path.join(folder, f) for f in files if f.lower().endswith(".html")]
    for path in pages:
        if not os.path.isfile(path):
            faults.append(f"no help page {os.path.relpath(path, dist)}")
    pages = [path for path in pages if os.path.isfile(path)]
    if not pages:
        faults.append(f"no help pages in {dist}")
    for path in sorted(pages):
        page = parse(path)
        name = os.path.relpath(path, dist)
        if not any(tag == "link" for tag, _, _ in page.references):
            faults.append(f"{name}: links no stylesheet")
        for tag, attribute, value in page.references:
            url = urllib.parse.urlsplit(value)
            if url.scheme or url.netloc:
                faults.append(f"{name}: {tag} {attribute}={value} leaves the folder (pages must work offline)")
                continue
            target = path
            if url.path:
                target = find_case_insensitive(os.path.dirname(path), urllib.parse.unquote(url.path))
                if target is None or not os.path.isfile(target):
                    faults.append(f"{name}: {tag} {attribute}={value}: no such file")
                    continue
            if url.fragment and target.lower().endswith(".html") and url.fragment not in parse(target).ids:
                faults.append(f"{name}: {tag} {attribute}={value}: no element with id {url.fragment}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
