#!/usr/bin/env python3
"""Writes macro-plugins.json beside this script from the two macro plugins' own sources.

The macro plugin's Macro/Data.pm gives its automacro keywords (%amSingle, %amMulti) and the
@keyword( names ($macroKeywords); Macro/Automacro.pm which check reads each automacro key and the
patterns those checks match values with; Macro/Utilities.pm the comparisons cmpr knows, the forms of a
message pattern (match) and the orphan methods (ai_isIdle); eventMacro gives its condition names (one
module per name in eventMacro/Condition/). Run:  python3 src/core/check/rules/make_rules.py [PLUGINS_DIR]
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


automacro = open(os.path.join(plugins, 'macro', 'Macro', 'Automacro.pm'), encoding='utf-8').read()
utilities = open(os.path.join(plugins, 'macro', 'Macro', 'Utilities.pm'), encoding='utf-8').read()


def sub_body(source, name):
    start = source.index('sub ' + name + ' {')
    return source[start:source.index('\n}\n', start)]


# The key each check of automacroCheck reads, and the sub that checks it.
checks = {}
for m in re.finditer(r'foreach my \$i \(@\{\$automacro\{\$am\}->\{([\w-]+)\}\}\)\s*\{next CHKAM unless (\w+)\(',
                     automacro):
    checks[m.group(1)] = {'check': m.group(2)}
for m in re.finditer(r'elsif \(defined \$automacro\{\$am\}->\{(\w+)\}\) \{.*?next CHKAM unless (\w+)\((?:"([.\w]+)", )?',
                     automacro, re.S):
    checks[m.group(1)] = {'check': m.group(2)}
    if m.group(3):
        checks[m.group(1)]['var'] = m.group(3)
# The subs that take the comparison out of the value with one pattern: a value it does not match
# never makes the automacro trigger.
for key, check in checks.items():
    if check['check'] in ('checkLevel', 'checkPercent', 'checkCond', 'checkAggressives', 'checkLocalTime',
                          'checkPerson'):
        check['pattern'] = re.search(r'= \$(?:_\[\d\]|arg) =~ /(.*?)/;', sub_body(automacro, check['check'])).group(1)
message = sub_body(automacro, 'checkMsg')
for m in re.finditer(r"\$var eq '([.\w]+)'\) \{\s*\(\$msg[^=]*= \$tmp =~ /(.*?)/;", message):
    for check in checks.values():
        if check.get('var') == m.group(1):
            check['pattern'] = m.group(2)
cmpr = sub_body(utilities, 'cmpr')
blocks = re.split(r'\n\tif \(', cmpr)


def conditions(text):
    return sorted(set(re.findall(r'\$cond eq "([^"]+)"', text)))


numeric = [b for b in blocks if b.startswith('$a =~ /^-?[\\d.]+$/ && $b')]
ranges = [b for b in blocks if b.startswith('$b =~ /^\\s*(-?[\\d.]+)\\s*\\.{2}')]
if len(numeric) != 1 or len(ranges) != 1:
    sys.exit('cmpr of Macro/Utilities.pm is not as this script knows it')
keywords = re.search(r'our \$macroKeywords =(.*?);', data, re.S).group(1)
condition_names = sorted(f[:-3] for f in os.listdir(os.path.join(plugins, 'eventMacro', 'eventMacro', 'Condition'))
                    if f.endswith('.pm'))
rules = {
    'amSingle': hash_keys('amSingle'),
    'amMulti': hash_keys('amMulti'),
    'macroKeywords': '|'.join(k for k in re.findall(r'"([^"]+)"', keywords) if k != '|'),
    'eventMacroConditions': condition_names,
    'amChecks': checks,
    'cmprNumeric': conditions(numeric[0]),
    'cmprRange': conditions(ranges[0]),
    'cmprText': conditions('\n'.join(blocks[blocks.index(numeric[0]) + 1:])),
    'cmprAll': conditions(cmpr),
    'matchForms': re.findall(r'\$kw =~ /(.*?)/\) \{', sub_body(utilities, 'match')),
    'orphanMethods': re.findall(r"\$method eq '(\w+)'", sub_body(utilities, 'ai_isIdle')),
}
with open(os.path.join(here, 'macro-plugins.json'), 'w', encoding='utf-8', newline='\n') as f:
    json.dump(rules, f, indent=1)
    f.write('\n')
print(f"amSingle {len(rules['amSingle'])}, amMulti {len(rules['amMulti'])}, conditions {len(condition_names)}, checks {len(checks)}")
