#!/usr/bin/env python3
"""Writes the game facts that an installation's own tables lack, as small CSV files beside this script.

Source: the shared reference folder (../shared/refdata from the project's root), whose README names
where each fact comes from (OpenKore's tables, rAthena and Hercules data, rRO client names).
Run:  python3 src/core/refdb/facts/make_facts.py [REFDATA_DIR]
"""
import csv
import os
import sys

here = os.path.dirname(os.path.abspath(__file__))
source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, '..', '..', '..', '..', '..', 'shared', 'refdata')


def rows(name):
    with open(os.path.join(source, name), encoding='utf-8', newline='') as f:
        return list(csv.DictReader(f))


def write(name, header, records):
    with open(os.path.join(here, name), 'w', encoding='utf-8', newline='') as f:
        out = csv.writer(f, lineterminator='\n')
        out.writerow(header)
        out.writerows(records)
    print(f'{name}: {len(records)} rows')


def by_id(record):
    return int(record[0])


# Russian names and selling prices of items, by item id.
items = [(r['id'], r['russian_name'], r['sell_price']) for r in rows('items.csv')
         if r['russian_name'] or r['sell_price']]
write('items.csv', ['id', 'russian_name', 'sell_price'], sorted(items, key=by_id))

# Russian names of skills, by skill id.
skills = [(r['id'], r['russian_name']) for r in rows('skills.csv') if r['russian_name']]
write('skills.csv', ['id', 'russian_name'], sorted(skills, key=by_id))

# Jobs without their mounted variants: Russian name, else English.
jobs = rows('jobs.csv')
job_ids = {j['rathena_name']: j['id'] for j in jobs if not j['variant_of']}
# The bot's own English name beside the Russian one, for the windows outside Russian.
write('jobs.csv', ['id', 'name', 'bot_name'],
      sorted(((j['id'], j['russian_name'] or j['english_name'], j['openkore_name'] or j['english_name'])
              for j in jobs if not j['variant_of']), key=by_id))

# Each job's own skills (not inherited), of either mode, once each.
own = {(job_ids[r['job']], r['skill_id']) for r in rows('job_skills.csv')
       if r['inherited_from'] == 'own' and r['job'] in job_ids}
write('job_skills.csv', ['job_id', 'skill_id'], sorted(own, key=lambda p: (int(p[0]), int(p[1]))))

# NPC names by the exact place of their shop; several names at one place are joined.
traders = {}
for r in rows('shop_offers.csv'):
    names = traders.setdefault((r['map'], r['x'], r['y']), [])
    if r['npc_name'] and r['npc_name'] not in names:
        names.append(r['npc_name'])
write('traders.csv', ['map', 'x', 'y', 'npc_name'],
      sorted(((m, x, y, ' / '.join(n)) for (m, x, y), n in traders.items() if n),
             key=lambda t: (t[0], int(t[1]), int(t[2]))))

# The skill builder's combo entries in their order, each with the skill id it stands for.
write('builder_skills.csv', ['text', 'skill_id'],
      [(r['text'], r['skill_id']) for r in sorted(rows('builder_skills.csv'), key=lambda r: int(r['position']))])

# The skill names and handles the bot reads on a kRO-English table folder (its translated folder
# first, then tables/), by id: the bot takes a name for the first id that carries it.
tables = os.path.join(source, '..', 'openkore', 'current', 'tables')


def table_lines(*names):
    for name in names:
        path = os.path.join(tables, name)
        if os.path.exists(path):
            with open(path, encoding='utf-8-sig') as f:
                return [line.rstrip('\r\n') for line in f]
    raise FileNotFoundError(names)


handles = {}
for line in table_lines('translated/kRO_english/SKILL_id_handle.txt', 'SKILL_id_handle.txt'):
    parts = line.split()
    if len(parts) >= 2 and parts[0].isdigit():
        handles.setdefault(int(parts[0]), parts[1])
names = {}
for line in table_lines('translated/kRO_english/skillnametable.txt', 'skillnametable.txt'):
    parts = line.split('#')
    if len(parts) >= 2 and parts[0]:
        names.setdefault(parts[0], parts[1])
write('skill_names.csv', ['id', 'handle', 'name'],
      [(i, h, names.get(h, '')) for i, h in sorted(handles.items())])
