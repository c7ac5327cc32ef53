#!/usr/bin/env node
// An independent AMF 3 codec (the npm package amf3-ts) on the other side of our files.
//
//   node amf3_peer.js decode FILE   prints the value in FILE as JSON: an object or
//                                   array met again is printed as {"$ref": PATH}, PATH
//                                   naming where it was first met ("" is the root,
//                                   "/Game1/inven1" a member of a member);
//                                   {"$undefined": true}, {"$number": "NaN"},
//                                   {"$date": ms} and {"$bytes": "hex"} stand for
//                                   what JSON lacks, and an array with keyed members
//                                   is {"$array": [...], "$keyed": {...}}.
//   node amf3_peer.js encode FILE   writes a settings-like graph with shared records
//                                   (see sample() below) to FILE.
//   node amf3_peer.js encode-cycle FILE
//                                   writes the same graph holding itself under "self".
'use strict';

const fs = require('fs');
const { AMF3 } = require('amf3-ts');

function sample() {
  const record = {
    saved: 'saved',
    labelname: 'main3',
    timeCount: 321,
    inven1: [true, true, 7, 'i7'],
    inven2: [],
    key_taken1: true,
  };
  const completed = { Game1: true, Game3: true };
  const root = {
    tcoin: 250,
    languge: 'french',
    completed,
    Game1: record,
    Game4: record,
    data: {},
    holder: { data: completed },
    big: 2 ** 30,
    half: 0.5,
    neg: -5,
    text: 'Grüße',
  };
  return root;
}

function toJson(value, path, seen) {
  if (value === undefined) return { $undefined: true };
  if (value === null || typeof value === 'boolean' || typeof value === 'string') return value;
  if (typeof value === 'number') return Number.isFinite(value) ? value : { $number: String(value) };
  if (value instanceof Date) return { $date: value.getTime() };
  if (typeof value !== 'object') throw new Error(`unexpected ${typeof value} at "${path}"`);
  if (seen.has(value)) return { $ref: seen.get(value) };
  seen.set(value, path);
  if (Array.isArray(value)) {
    const dense = [];
    for (let i = 0; i < value.length; ++i) dense.push(toJson(value[i], `${path}/${i}`, seen));
    const keyed = Object.keys(value).filter((k) => !/^(0|[1-9][0-9]*)$/.test(k) || Number(k) >= value.length);
    if (keyed.length === 0) return dense;
    const members = {};
    for (const k of keyed) members[k] = toJson(value[k], `${path}/${k}`, seen);
    return { $array: dense, $keyed: members };
  }
  if (Array.isArray(value.data) && typeof value.position === 'number') {  // a byte array
    return { $bytes: Buffer.from(value.data).toString('hex') };
  }
  const out = {};
  for (const k of Object.keys(value)) out[k] = toJson(value[k], `${path}/${k}`, seen);
  return out;
}

function main(argv) {
  const [command, file] = argv;
  if (command === 'decode' && file) {
    const bytes = fs.readFileSync(file);
    const [consumed, value] = AMF3.parse(new Uint8Array(bytes));
    if (consumed !== bytes.length) throw new Error(`value ends at byte ${consumed} of ${bytes.length}`);
    process.stdout.write(JSON.stringify(toJson(value, '', new Map())));
    return;
  }
  if ((command === 'encode' || command === 'encode-cycle') && file) {
    const root = sample();
    if (command === 'encode-cycle') root.self = root;
    fs.writeFileSync(file, Buffer.from(AMF3.stringify(root)));
    return;
  }
  throw new Error('usage: amf3_peer.js decode FILE | encode FILE | encode-cycle FILE');
}

try {
  main(process.argv.slice(2));
} catch (e) {
  process.stderr.write(`amf3_peer: ${e.message}\n`);
  process.exit(1);
}
