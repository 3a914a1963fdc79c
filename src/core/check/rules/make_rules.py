#!/usr/bin/env python3
"""Writes macro-plugins.json beside this script from the two macro plugins' own sources.

The macro plugin's Macro/Data.pm gives its automacro keywords (%amSingle, %amMulti) and the
@keyword( names ($macroKeywords); eventMacro gives its condition names (one module per name in
eventMacro/Condition/). Run:  python3 src/core/check/rules/make_rules.py [PLUGINS_DIR]
"""
import json
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
plugins = sys.argv[1] if len(sys.argv) > 1 else os.path.join(
    here, '..', '..', '..', '..', '..', 'shared', 'openkore', 'current', 'plugins')

data = open(os.path.join(plugins, 'macro', 'Macro', 'Data.pm'), encoding='utf-8').read()


def hash_keys(name):
    body = re.search(r'our %' + name + r' = \((.*?)\);', data, re.S).group(1)
    return re.findall(r"'([^']+)'\s*=>", body)


keywords = re.search(r'our \$macroKeywords =(.*?);', data, re.S).group(1)
conditions = sorted(f[:-3] for f in os.listdir(os.path.join(plugins, 'eventMacro', 'eventMacro', 'Condition'))
                    if f.endswith('.pm'))
rules = {
    'amSingle': hash_keys('amSingle'),
    'amMulti': hash_keys('amMulti'),
    'macroKeywords': '|'.join(k for k in re.findall(r'"([^"]+)"', keywords) if k != '|'),
    'eventMacroConditions': conditions,
}
with open(os.path.join(here, 'macro-plugins.json'), 'w', encoding='utf-8', newline='\n') as f:
    json.dump(rules, f, indent=1)
    f.write('\n')
print(f"amSingle {len(rules['amSingle'])}, amMulti {len(rules['amMulti'])}, conditions {len(conditions)}")
