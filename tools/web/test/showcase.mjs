// The browser version's pictures and figures, for people to look at (not a test):
//   node showcase.mjs --site DIR --shots DIR --chromium PATH --scenarios DIR
// On a phone (390 x 844, dpr 3, touch) and a desktop window (1280 x 800, mouse): the time from navigation to
// the game's first frame, the first turn, a shot in flight, the frame times of a mid-game shot (the "mid"
// scenario) and the final dialog (the "last-stand" scenario). A scenario's save is put into the page's data
// folder and stored; the browser is then killed, so that the game cannot write over it, and started again.
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { DESKTOP, PHONE, startBrowser } from './browser.mjs';
import * as game from './game-page.mjs';
import { screenshot } from './screenshots.mjs';
import { serveFolder } from './static-server.mjs';
import { sleep, waitFor } from './timing.mjs';

const READY_MS = 90_000;
const TURN_MS = 60_000;
const FRAME_SAMPLE_MS = 4_000;
const FINAL_DIALOG_BUTTON = 'Play again';

const { values: options } = parseArgs({
    options: {
        site: { type: 'string' },
        shots: { type: 'string' },
        chromium: { type: 'string' },
        scenarios: { type: 'string' },
    },
});
for (const name of ['site', 'shots', 'chromium', 'scenarios'])
    if (!options[name]) throw new Error(`showcase.mjs: --${name} is missing`);
mkdirSync(options.shots, { recursive: true });

const server = await serveFolder(options.site);
const scratch = mkdtempSync(join(tmpdir(), 'sharkpack-showcase-'));
process.on('exit', () => rmSync(scratch, { recursive: true, force: true }));
const problems = [];

function start(profile, device) {
    mkdirSync(profile, { recursive: true });
    return startBrowser({
        chromium: options.chromium, profile, device, origin: server.origin, problems, network: { online: true },
    });
}

async function open(page) {
    const began = Date.now();
    await page.goto(`${server.origin}/?seed=1`);
    await game.waitReady(page, READY_MS);
    return Date.now() - began;
}

// A browser on a profile whose data folder holds the scenario's save.
async function withScenario(name, device, deviceName) {
    const profile = join(scratch, `${deviceName}-${name}`);
    const first = await start(profile, device);
    await open(first.page);
    const save = [...readFileSync(join(options.scenarios, name, 'gameData.gd'))];
    await first.page.evaluate(async (bytes) => {
        FS.writeFile('/data/gameData.gd', new Uint8Array(bytes));
        await new Promise((done, fail) => FS.syncfs(false, (error) => (error ? fail(error) : done())));
    }, save);
    await first.kill();
    const browser = await start(profile, device);
    await open(browser.page);
    return browser;
}

const percentile = (sorted, p) => sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))];

// Animation-frame intervals in the page while a shot flies.
async function frameTimes(page, drag) {
    const dump = await game.waitForAim(page, TURN_MS);
    const sampling = page.evaluate(
        (ms) =>
            new Promise((done) => {
                const intervals = [];
                let last = performance.now();
                const end = last + ms;
                const tick = (now) => {
                    intervals.push(now - last);
                    last = now;
                    if (now < end) requestAnimationFrame(tick);
                    else done(intervals);
                };
                requestAnimationFrame(tick);
            }),
        FRAME_SAMPLE_MS,
    );
    await drag(page, game.dragAtNearestRaft(dump));
    const sorted = (await sampling).sort((a, b) => a - b);
    return { frames: sorted.length, p50: percentile(sorted, 50), p99: percentile(sorted, 99) };
}

async function showcase(device, deviceName, drag) {
    const fresh = await start(join(scratch, `${deviceName}-fresh`), device);
    const readyMs = await open(fresh.page);
    await game.waitForAim(fresh.page, TURN_MS);
    await screenshot(fresh.page, options.shots, `${deviceName}-first-turn`);
    await drag(fresh.page, game.dragAtNearestRaft(await game.sceneDump(fresh.page)));
    await sleep(700);
    await screenshot(fresh.page, options.shots, `${deviceName}-in-flight`);
    await fresh.close();

    const mid = await withScenario('mid', device, deviceName);
    const frames = await frameTimes(mid.page, drag);
    await sleep(300);
    await screenshot(mid.page, options.shots, `${deviceName}-mid-game-shot`);
    await mid.close();

    const last = await withScenario('last-stand', device, deviceName);
    const dump = await game.waitForAim(last.page, TURN_MS);
    await drag(last.page, game.dragAtNearestRaft(dump));
    await waitFor('no final dialog', TURN_MS, async () =>
        game.textsOf(await game.sceneDump(last.page)).includes(FINAL_DIALOG_BUTTON),
    );
    await sleep(800);
    await screenshot(last.page, options.shots, `${deviceName}-final-dialog`);
    await last.close();

    const ms = (value) => `${value.toFixed(1)} ms`;
    console.log(
        `${deviceName}: ready ${(readyMs / 1000).toFixed(1)} s after navigation; mid-game shot: ` +
            `${frames.frames} frames, p50 ${ms(frames.p50)}, p99 ${ms(frames.p99)}`,
    );
}

try {
    await showcase(PHONE, 'phone', game.touchDrag);
    await showcase(DESKTOP, 'desktop', game.mouseDrag);
} finally {
    await server.close();
}
for (const problem of problems) console.log(`page problem: ${problem}`);
console.log(`screenshots in ${options.shots}`);
process.exit(problems.length ? 1 : 0);
