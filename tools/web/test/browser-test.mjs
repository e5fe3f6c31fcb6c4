// The browser test: plays the web build in headless chromium and prints one line per check, then
// `N passed, N failed`; the exit status is 1 when any check failed.
//   node browser-test.mjs --site DIR --shots DIR --chromium PATH
// Two games, each on a fresh profile kept across the browser's starts: one on a desktop-sized window with the
// mouse (ready, a shot, a reload, an offline visit), one on a phone with touch (a shot, then the browser
// killed mid-shot and started again). A check that needs an earlier one's game fails when that one did.
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { DESKTOP, PHONE, startBrowser } from './browser.mjs';
import * as game from './game-page.mjs';
import { checkScreenshots, screenshot } from './screenshots.mjs';
import { serveFolder } from './static-server.mjs';
import { waitFor, within } from './timing.mjs';

const READY_MS = 90_000;
const TURN_MS = 60_000;
// A hung page must not hang the run: the check fails and the next one starts.
const CHECK_MS = 240_000;
const RESUME_HINT = 'CONTINUING YOUR LAST TURN';

const { values: options } = parseArgs({
    options: { site: { type: 'string' }, shots: { type: 'string' }, chromium: { type: 'string' } },
});
for (const name of ['site', 'shots', 'chromium'])
    if (!options[name]) throw new Error(`browser-test.mjs: --${name} is missing`);
mkdirSync(options.shots, { recursive: true });

const server = await serveFolder(options.site);
const network = { online: true };
const problems = [];
const scratch = mkdtempSync(join(tmpdir(), 'sharkpack-browser-test-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));
const shots = [];

function start(profileName, device) {
    const profile = join(scratch, profileName);
    mkdirSync(profile, { recursive: true });
    return startBrowser({ chromium: options.chromium, profile, device, origin: server.origin, problems, network });
}

async function open(page) {
    const began = Date.now();
    await page.goto(`${server.origin}/?seed=1`);
    await game.waitReady(page, READY_MS);
    return Date.now() - began;
}

// Shoots at the raft nearest the cave once the game waits for a shot; returns the score before the shot.
async function shoot(page, drag) {
    const dump = await game.waitForAim(page, TURN_MS);
    await drag(page, game.dragAtNearestRaft(dump));
    await waitFor('no shark left the cave after the drag', 10_000, async () =>
        game.shotInFlight(await game.sceneDump(page)),
    );
    return game.scoreOf(dump);
}

// A shot and the end of its turn; returns the scores before and after.
async function playTurn(page, drag, shotName) {
    const before = await shoot(page, drag);
    shots.push(await screenshot(page, options.shots, shotName));
    const after = await waitFor(`the score stayed ${before} after the shot`, TURN_MS, async () => {
        const score = game.scoreOf(await game.sceneDump(page));
        return score !== before && score;
    });
    if (after !== before + 1) throw new Error(`the score went from ${before} to ${after}`);
    return { before, after };
}

const results = [];

// Runs one check: it passes when run() returns (its detail) and no page problem arose meanwhile.
async function check(name, run, needs = []) {
    const began = Date.now();
    const seen = problems.length;
    let failure = null;
    let detail = '';
    const missing = needs.filter((need) => !results.find((r) => r.name === need)?.passed);
    if (missing.length) failure = `not run: needs "${missing.join('", "')}"`;
    else {
        try {
            detail = (await within(CHECK_MS, `the check did not end`, run())) ?? '';
        } catch (error) {
            failure = error.message.split('\n')[0];
        }
    }
    const arisen = problems.slice(seen);
    if (arisen.length) failure = [failure, ...arisen].filter(Boolean).join('; ');
    const passed = !failure;
    const seconds = ((Date.now() - began) / 1000).toFixed(1);
    results.push({ name, passed });
    const outcome = passed ? (detail ? `: ${detail}` : '') : `: ${failure}`;
    console.log(`${passed ? 'PASS' : 'FAIL'}  ${name} (${seconds} s)${outcome}`);
}

const LOADS = 'the page loads and the game reports ready, with no page error';
const MOUSE = 'a mouse drag at 1280x800 fires a shot and the score advances';
const TOUCH = 'a touch drag at 390x844 (dpr 3) fires a shot and the score advances';

let desktop = null;
await check(LOADS, async () => {
    desktop = await start('desktop', DESKTOP);
    const ms = await open(desktop.page);
    shots.push(await screenshot(desktop.page, options.shots, 'desktop-first-turn'));
    return `ready ${(ms / 1000).toFixed(1)} s after the navigation`;
});

await check(MOUSE, async () => {
    const { before, after } = await playTurn(desktop.page, game.mouseDrag, 'desktop-shot');
    return `score ${before} -> ${after}`;
}, [LOADS]);

await check('a reload on the same profile resumes the game', async () => {
    const { page } = desktop;
    const before = game.scoreOf(await game.waitForAim(page, TURN_MS));
    await game.flushed(page);
    await page.reload();
    await game.waitReady(page, READY_MS);
    const after = game.scoreOf(await game.waitForAim(page, TURN_MS));
    if (after !== before) throw new Error(`score ${after} after the reload, ${before} before it`);
    return `score ${after} again`;
}, [MOUSE]);

await check('a second visit offline still starts the game', async () => {
    const { page } = desktop;
    await waitFor('no service worker controls the page', 30_000, () =>
        page.evaluate(() => !!navigator.serviceWorker?.controller),
    );
    network.online = false;
    server.goOffline();
    try {
        await open(page);
        shots.push(await screenshot(page, options.shots, 'desktop-offline'));
    } finally {
        server.goOnline();
        network.online = true;
    }
    return 'ready with the server down';
}, [LOADS]);
await desktop?.close().catch(() => {});

let phone = null;
await check(TOUCH, async () => {
    phone = await start('phone', PHONE);
    await open(phone.page);
    shots.push(await screenshot(phone.page, options.shots, 'phone-first-turn'));
    const { before, after } = await playTurn(phone.page, game.touchDrag, 'phone-shot');
    return `score ${before} -> ${after}`;
});

await check(`killed mid-shot, the next start shows "${RESUME_HINT}"`, async () => {
    const score = await shoot(phone.page, game.touchDrag);
    await game.flushed(phone.page);
    const atKill = await game.sceneDump(phone.page);
    if (!game.shotInFlight(atKill) || game.scoreOf(atKill) !== score)
        throw new Error('the shot was over before the save was flushed: nothing left to kill mid-shot');
    await phone.kill();
    phone = await start('phone', PHONE);
    await open(phone.page);
    const resumed = await waitFor(`no "${RESUME_HINT}" on the page`, TURN_MS, async () => {
        const now = await game.sceneDump(phone.page);
        return game.textsOf(now).includes(RESUME_HINT) && now;
    });
    shots.push(await screenshot(phone.page, options.shots, 'phone-resumed'));
    if (game.scoreOf(resumed) !== score) throw new Error(`score ${game.scoreOf(resumed)}, ${score} at the kill`);
    return `score ${score}, the hint shown`;
}, [TOUCH]);
await phone?.close().catch(() => {});

await check('screenshots at phone and desktop size', async () => {
    const expected = { desktop: DESKTOP, phone: PHONE };
    return checkScreenshots(shots, expected, options.shots);
});

await server.close();
const passed = results.filter((r) => r.passed).length;
const seconds = (performance.now() / 1000).toFixed(1);
console.log(`browser test: ${passed} passed, ${results.length - passed} failed (${seconds} s)`);
process.exit(passed === results.length ? 0 : 1);
