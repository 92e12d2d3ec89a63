// The two pages of the browser's context-menu entries: their script runs here against
// stand-ins for what the browser gives it (the window of the menu, the page's address, the
// shell object and alert), and the command line it runs is checked.
'use strict';

const test = require('node:test');
const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');

const PAGES_DIR = path.join(__dirname, '..', '..', 'res', 'html');

function readPage(name) {
  return fs.readFileSync(path.join(PAGES_DIR, name), 'latin1');
}

// The one script element's attributes and body.
function pageScript(html) {
  const scripts = [...html.matchAll(/<SCRIPT([^>]*)>([\s\S]*?)<\/SCRIPT>/gi)];
  assert.strictEqual(scripts.length, 1, 'one script element');
  return { attributes: scripts[0][1], body: scripts[0][2] };
}

// Runs a page's script with the selection's markup and the page's address; gives what it
// did: the shell's Run calls, the alerts, the objects made and what it threw.
function runPage(pageName, { htmlText, href, runFails }) {
  const seen = { runs: [], alerts: [], created: [], thrown: undefined };
  const selectionWindow = {
    document: {
      selection: {
        createRange() {
          return { htmlText };
        },
      },
    },
  };
  function ActiveXObject(progId) {
    seen.created.push(progId);
    if (progId !== 'WScript.Shell') throw new Error('no such object: ' + progId);
    this.Run = function (...args) {
      seen.runs.push(args);
      if (runFails) throw runFails;
      return 0;
    };
  }
  const location = { href };
  const context = {
    external: { menuArguments: selectionWindow },
    document: { location },
    location,
    ActiveXObject,
    alert(text) {
      seen.alerts.push(text);
    },
  };
  try {
    vm.runInNewContext(pageScript(readPage(pageName)).body, context);
  } catch (error) {
    seen.thrown = error;
  }
  return seen;
}

const EXE = 'C:\\Program Files\\Zelvani 2006\\lugatix.exe';
// The address as the browser gives it: spaces, backslashes and the colon escaped.
function pageAddress(exe, pageName) {
  return 'res://' + escape(exe) + '/' + pageName;
}

const PAGES = [
  { name: 'SEARCH_EN2TR.HTM', prefix: 'EN' },
  { name: 'SEARCH_TR2EN.HTM', prefix: 'TR' },
];

const SELECTIONS = [
  { what: 'blanks and line breaks around and between two words',
    htmlText: ' \r\n\thard \r\n \t disk\r\n ', text: 'hard disk' },
  { what: 'markup inside', htmlText: '<B>hard</B> disk', text: 'hard disk' },
  { what: 'markup with attributes and breaks, across blocks',
    htmlText: '<P class=x>\r\nhard</P>\r\n<P><A href="a.htm">disk</A></P>', text: 'hard disk' },
  { what: 'markup with no blank beside it', htmlText: 'hard<BR>disk', text: 'hard disk' },
  { what: 'an entity, left undecoded', htmlText: 'AT&amp;T', text: 'AT&amp;T' },
  { what: 'one character', htmlText: 'a', text: 'a' },
  { what: 'Turkish letters',
    htmlText: '<I>\u00e7\u0131k\u0131\u015f</I>', text: '\u00e7\u0131k\u0131\u015f' },
  { what: 'nothing but markup and blanks', htmlText: ' <BR> ', text: '' },
];

for (const page of PAGES) {
  for (const selection of SELECTIONS) {
    test(`${page.name}: ${selection.what}`, () => {
      const seen = runPage(page.name, {
        htmlText: selection.htmlText, href: pageAddress(EXE, page.name) });
      assert.strictEqual(seen.thrown, undefined);
      assert.deepStrictEqual(seen.alerts, []);
      assert.deepStrictEqual(seen.created, ['WScript.Shell']);
      assert.strictEqual(seen.runs.length, 1);
      assert.deepStrictEqual(seen.runs[0],
        ['"' + EXE + '" ' + page.prefix + selection.text, 1, true]);
    });
  }
}

test('one selected character gives the direction and the character after the path', () => {
  for (const page of PAGES) {
    const seen = runPage(page.name, { htmlText: 'x', href: pageAddress(EXE, page.name) });
    const commandLine = seen.runs[0][0];
    const quotedPath = '"' + EXE + '" ';
    assert.ok(commandLine.startsWith(quotedPath), commandLine);
    assert.strictEqual(commandLine.slice(quotedPath.length), page.prefix + 'x');
    assert.strictEqual(commandLine.length, quotedPath.length + 3);
  }
});

test('the executable path comes whole out of an escaped address', () => {
  const cases = [
    { address: 'res://C:%5CProgram%20Files%5CZelvani%202006%5Clugatix.exe/',
      exe: 'C:\\Program Files\\Zelvani 2006\\lugatix.exe' },
    { address: 'res://C:%5CS%F6zl%FCk%5Clugatix.exe/', exe: 'C:\\S\u00f6zl\u00fck\\lugatix.exe' },
    { address: 'res://C:\\a b\\lugatix.exe/', exe: 'C:\\a b\\lugatix.exe' },
    { address: 'res://Z:%5Ctmp%5C100%25%5Cx.exe/', exe: 'Z:\\tmp\\100%\\x.exe' },
  ];
  for (const page of PAGES) {
    for (const c of cases) {
      const seen = runPage(page.name, { htmlText: 'disk', href: c.address + page.name });
      assert.strictEqual(seen.thrown, undefined, c.address);
      assert.strictEqual(seen.runs[0][0], '"' + c.exe + '" ' + page.prefix + 'disk', c.address);
    }
  }
});

test('a failing Run is shown with alert and thrown again', () => {
  for (const page of PAGES) {
    const failure = new Error('Dosya bulunamadi.');
    const seen = runPage(page.name, {
      htmlText: 'disk', href: pageAddress(EXE, page.name), runFails: failure });
    assert.strictEqual(seen.runs.length, 1);
    assert.deepStrictEqual(seen.alerts, [failure.message]);
    assert.strictEqual(seen.thrown, failure);
  }
});

test('a page opened with no selection window alerts and throws', () => {
  for (const page of PAGES) {
    const context = {
      external: {}, document: { location: { href: pageAddress(EXE, page.name) } },
      alerts: [],
      ActiveXObject() { throw new Error('not reached'); },
    };
    context.alert = (text) => context.alerts.push(text);
    // The error comes from the script's own realm: its name, not its class, is compared.
    assert.throws(() => vm.runInNewContext(pageScript(readPage(page.name)).body, context),
      (error) => error.name === 'TypeError');
    assert.strictEqual(context.alerts.length, 1);
  }
});

test('the pages are deferred JScript, alike but for the direction', () => {
  const en = readPage('SEARCH_EN2TR.HTM');
  const tr = readPage('SEARCH_TR2EN.HTM');
  for (const html of [en, tr]) {
    const script = pageScript(html);
    assert.match(script.attributes, /\bLANGUAGE="JScript"/i);
    assert.match(script.attributes, /\bDEFER\b/i);
    // Internet Explorer's JScript has none of these.
    for (const later of [/\blet\s/, /\bconst\s/, /=>/, /\.trim\(/, /`/]) {
      assert.doesNotMatch(script.body, later);
    }
  }
  assert.strictEqual(en.length, tr.length);
  const differences = [];
  for (let i = 0; i < en.length; ++i) if (en[i] !== tr[i]) differences.push(i);
  assert.deepStrictEqual(differences.length, 2, 'one two-letter difference');
  assert.strictEqual(differences[1], differences[0] + 1);
  assert.strictEqual(en.substr(differences[0], 2), 'EN');
  assert.strictEqual(tr.substr(differences[0], 2), 'TR');
});
