#!/usr/bin/env python3
"""Writes macro-plugins.json and event-macro.json beside this script from the two macro plugins' own sources.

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
for m in re.finditer(r'next CHKAM if \(defined \$automacro\{\$am\}->\{(\w+)\}\s*&& !(\w+)\(\$automacro', automacro):
    checks[m.group(1)] = {'check': m.group(2)}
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

# eventMacro: its automacro parameters (Data.pm's %parameters), the value checks Core.pm makes of them
# (the pattern a value must match and the words the bot then prints), and which conditions are of the
# event type (their class or a base class has condition_type EVENT_TYPE).
em = os.path.join(plugins, 'eventMacro', 'eventMacro')
em_data = open(os.path.join(em, 'Data.pm'), encoding='utf-8').read()
params = re.findall(r"^\s*'([^']+)'\s*=>\s*1", re.search(r'our %parameters = \((.*?)\);', em_data, re.S).group(1),
                    re.M)
core = open(os.path.join(em, 'Core.pm'), encoding='utf-8').read()
em_checks = []
for key, pattern, words in re.findall(
        r'''\$parameter->\{'key'\} eq "([^"]+)" && \$parameter->\{'value'\} !~ /(.*?)/\) \{\s*error "(.*?)\\n";''',
        core):
    words = words.replace("'$name'", "'%1'").replace("'$parameter->{'value'}'", "'%2'").replace('\\\\', '\\')
    em_checks.append({'key': key, 'pattern': pattern, 'bot': words})


def module_file(module):
    return os.path.join(em, *module.split('::')[1:]) + '.pm'


def is_event(module):
    try:
        text = open(module_file(module), encoding='utf-8').read()
    except OSError:
        return False
    own = re.search(r'sub condition_type \{\s*(\w+)', text)
    if own:
        return own.group(1) == 'EVENT_TYPE'
    base = re.search(r"use base '([^']+)'", text)
    return bool(base) and is_event(base.group(1))


event_rules = {
    'parameters': params,
    'parameterChecks': em_checks,
    'eventConditions': [c for c in condition_names if is_event('eventMacro::Condition::' + c)],
}
with open(os.path.join(here, 'event-macro.json'), 'w', encoding='utf-8', newline='\n') as f:
    json.dump(event_rules, f, indent=1)
    f.write('\n')
print(f"eventMacro: parameters {len(params)}, checks {len(em_checks)}, event conditions {len(event_rules['eventConditions'])}")
