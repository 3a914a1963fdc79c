#!/usr/bin/env python3
"""Writes macro-plugins.json and event-macro.json beside this script from the two macro plugins' own sources.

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

# eventMacro: its automacro parameters (Data.pm's %parameters), the value checks Core.pm makes of them
# (the pattern a value must match and the words the bot then prints), and which conditions are of the
# event type (their class or a base class has condition_type EVENT_TYPE).
em = os.path.join(plugins, 'eventMacro', 'eventMacro')
em_data = open(os.path.join(em, 'Data.pm'), encoding='utf-8').read()
params = re.findall(r"^\s*'([^']+)'\s*=>\s*1", re.search(r'our %parameters = \((.*?)\);', em_data, re.S).group(1),
                    re.M)
core = open(os.path.join(em, 'Core.pm'), encoding='utf-8').read()
checks = []
for key, pattern, words in re.findall(
        r'''\$parameter->\{'key'\} eq "([^"]+)" && \$parameter->\{'value'\} !~ /(.*?)/\) \{\s*error "(.*?)\\n";''',
        core):
    words = words.replace("'$name'", "'%1'").replace("'$parameter->{'value'}'", "'%2'").replace('\\\\', '\\')
    checks.append({'key': key, 'pattern': pattern, 'bot': words})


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
    'parameterChecks': checks,
    'eventConditions': [c for c in conditions if is_event('eventMacro::Condition::' + c)],
}
with open(os.path.join(here, 'event-macro.json'), 'w', encoding='utf-8', newline='\n') as f:
    json.dump(event_rules, f, indent=1)
    f.write('\n')
print(f"eventMacro: parameters {len(params)}, checks {len(checks)}, event conditions {len(event_rules['eventConditions'])}")
