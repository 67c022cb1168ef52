#!/usr/bin/env python3
"""Makes the one-file page: the template with the help section (written from
the windows' help by help_html), the page's script and the compiled module
(its wasm inlined) put into it, and a content security policy that lets in
exactly those scripts and the style, by their hashes, and nothing from
anywhere else.

    inline_page.py TEMPLATE HELP_HTML PAGE_SCRIPT... MODULE_SCRIPT OUTPUT

The page's scripts (page.js first, for its "use strict") become one script.
"""
import base64
import hashlib
import re
import sys


def source_hash(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main(template_path, help_path, *paths):
    *page_paths, module_path, output_path = paths
    template = open(template_path, encoding="utf-8").read()
    # Before anything else is put in, so that nothing in the help is taken for a placeholder.
    template = template.replace("@HELP@", open(help_path, encoding="utf-8").read())
    page_path = " + ".join(page_paths)
    scripts = ["\n".join(open(path, encoding="utf-8").read() for path in page_paths),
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
    if len(sys.argv) < 6:
        sys.exit(__doc__)
    main(*sys.argv[1:])
