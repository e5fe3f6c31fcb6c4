// What the test reads of the game, through the page's hooks (window.sharkpack: ready, dump(), flushed()),
// and how it plays: a slingshot drag with the mouse or with touch.
import { sleep, waitFor } from './timing.mjs';

export async function waitReady(page, timeoutMs) {
    await waitFor('the game did not report ready', timeoutMs, () =>
        page.evaluate(() => window.sharkpack?.ready === true).catch(() => false),
    );
}

// The scene as the desktop's --dump writes it.
export async function sceneDump(page) {
    const json = await page.evaluate(() => window.sharkpack.dump());
    return JSON.parse(json);
}

const active = (dump) => dump.objects.filter((o) => o.active);

export function scoreOf(dump) {
    const label = active(dump).find((o) => o.name === 'ScoreLabel');
    if (!label) throw new Error('the scene has no active ScoreLabel');
    return Number(label.text);
}

export const textsOf = (dump) => active(dump).flatMap((o) => (o.text ? [o.text] : []));
export const shotInFlight = (dump) => active(dump).some((o) => o.name === 'shark');
const rafts = (dump) => active(dump).filter((o) => o.name === 'chum');
const onSquareCentre = (o) => o.position.every((v) => Math.abs(v - Math.round(v)) < 0.01);

// The turn-start pause after the score rises lasts half a second of game time.
const TURN_START_PAUSE_MS = 600;

// The game takes the next shot once no shark swims and the rafts have glided onto their squares (the same
// scene on two polls in a row), and the turn-start pause is over.
export async function waitForAim(page, timeoutMs) {
    let previous = '';
    const dump = await waitFor('the game did not settle for the next shot', timeoutMs, async () => {
        const now = await sceneDump(page);
        const settled = !shotInFlight(now) && rafts(now).every(onSquareCentre);
        const key = JSON.stringify([scoreOf(now), rafts(now).map((o) => o.position)]);
        const same = key === previous;
        previous = key;
        return settled && same && now;
    });
    await sleep(TURN_START_PAUSE_MS);
    return dump;
}

// A drag of `length` CSS pixels that shoots the pack at the raft nearest the cave, so that no turn ends with
// the first turn's "aim at the sunbather" hint or a raft closing in. World y points up, the page's down; the
// pack flies against the drag.
export function dragAtNearestRaft(dump, length = 120) {
    const [target] = rafts(dump).sort((a, b) => Math.hypot(...a.position) - Math.hypot(...b.position));
    const [x, y] = target ? target.position : [0, 1];
    const norm = Math.hypot(x, y) || 1;
    return { dx: (-x / norm) * length, dy: (y / norm) * length };
}

// The path of a drag from the middle of the game's canvas, in steps a few frames apart.
async function dragPath(page, { dx, dy }, steps = 12) {
    const box = await page.locator('canvas').first().boundingBox();
    if (!box) throw new Error('the page shows no canvas');
    const x0 = box.x + box.width / 2;
    const y0 = box.y + box.height / 2;
    return Array.from({ length: steps + 1 }, (_, i) => ({ x: x0 + (dx * i) / steps, y: y0 + (dy * i) / steps }));
}

export async function mouseDrag(page, drag) {
    const [start, ...rest] = await dragPath(page, drag);
    await page.mouse.move(start.x, start.y);
    await page.mouse.down();
    for (const point of rest) {
        await sleep(20);
        await page.mouse.move(point.x, point.y);
    }
    await sleep(50);
    await page.mouse.up();
}

// Touch goes through the DevTools protocol, as a phone's finger reaches the page: touchstart, touchmove and
// touchend events (and the pointer events they make), not a mouse in disguise.
export async function touchDrag(page, drag) {
    const [start, ...rest] = await dragPath(page, drag);
    const session = await page.context().newCDPSession(page);
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    await touch('touchStart', [start]);
    for (const point of rest) {
        await sleep(20);
        await touch('touchMove', [point]);
    }
    await sleep(50);
    await touch('touchEnd', []);
    await session.detach();
}

export const flushed = (page) => page.evaluate(() => window.sharkpack.flushed());
