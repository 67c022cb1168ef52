#!/usr/bin/env python3
"""Makes the one-file page: the template with the page's script and the
compiled module (its wasm inlined) put into it, and a content security policy
that lets in exactly those scripts and the style, by their hashes, and nothing
from anywhere else.

    inline_page.py [--texts HEADER]... TEMPLATE PAGE_SCRIPT... MODULE_SCRIPT OUTPUT

The page's scripts (page.js first, for its "use strict") become one script.
A HEADER's texts (inline constexpr std::string_view Name = "...";) and
numbers (inline constexpr int Name = 15;) are the windows' own: @Name@ in the
template becomes the text, HTML-escaped, and '@Name@' in a page script a
string literal of it, so that the page never holds a copy of its own.
"""
import base64
import hashlib
import html
import json
import re
import sys


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def header_texts(path):
    """Name -> text of every string_view constant in the header, and of every
    int constant (its decimal digits). The literals are ASCII with \\uXXXX
    escapes, \\" and \\\\; anything else is refused rather than guessed at."""
    source = open(path, encoding="utf-8").read()
    texts = dict(re.findall(r"constexpr\s+int\s+(\w+)\s*=\s*(-?\d+)\s*;", source))
    for name, literal in re.findall(r'std::string_view\s+(\w+)\s*=\s*"((?:[^"\\]|\\.)*)"\s*;', source):
        if re.search(r'\\(?!u[0-9a-fA-F]{4}|["\\])|[^\x20-\x7e]', literal):
            sys.exit(f"{path}: {name}'s literal holds an escape or a character this script does not read")
        texts[name] = re.sub(r'\\u([0-9a-fA-F]{4})|\\(["\\])',
                             lambda m: chr(int(m[1], 16)) if m[1] else m[2], literal)
    return texts


def put_texts(text, texts, path, quoted):
    """text with each placeholder of a name in texts replaced; a placeholder
    of a name that is not there stops the build."""
    # Upper camel case: @CONTENT_SECURITY_POLICY@ and the like are the template's own.
    name = r"([A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*)"
    pattern = f"'@{name}@'" if quoted else f"@{name}@"
    unknown = [name for name in re.findall(pattern, text) if name not in texts]
    if unknown:
        sys.exit(f"{path}: no text named {', '.join(unknown)}")
    return re.sub(pattern, lambda m: json.dumps(texts[m[1]]) if quoted else html.escape(texts[m[1]]), text)


def main(*arguments):
    arguments = list(arguments)
    texts = {}
    while arguments[:1] == ["--texts"]:
        texts.update(header_texts(arguments[1]))
        del arguments[:2]
    if len(arguments) < 4:
        sys.exit(__doc__)
    template_path, *page_paths, module_path, output_path = arguments
    template = put_texts(open(template_path, encoding="utf-8").read(), texts, template_path, quoted=False)
    page_path = " + ".join(page_paths)
    scripts = ["\n".join(put_texts(open(path, encoding="utf-8").read(), texts, path, quoted=True)
                         for path in page_paths),
               open(module_path, encoding="utf-8").read()]
    for script, path in zip(scripts, (page_path, module_path)):
        # Inline, "</script" would end the element early.
        if re.search(r"</script", script, re.IGNORECASE):
            sys.exit(f"{path} holds '</script', which cannot be inlined")
    styles = re.findall(r"<style>(.*?)</style>", template, re.DOTALL)
    policy = "; ".join([
        "default-src 'none'",
        # Compiling the module needs wasm-unsafe-eval; nothing is evaluated from text.
        "script-src 'wasm-unsafe-eval' " + " ".join(source_hash(s) for s in scripts),
        "style-src " + " ".join(source_hash(s) for s in styles),
        "base-uri 'none'",
        "form-action 'none'",
    ])
    page = (template.replace("@CONTENT_SECURITY_POLICY@", policy)
            .replace("@PAGE_SCRIPT@", scripts[0])
            .replace("@MODULE_SCRIPT@", scripts[1]))
    with open(output_path, "w", encoding="utf-8") as out:
        out.write(page)


if __name__ == "__main__":
    main(*sys.argv[1:])
