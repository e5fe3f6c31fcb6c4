// Starts Debian's chromium headless on a profile folder of the test's own, through playwright-core (no
// browser of its own), watches every page for errors, and can kill the browser the hard way.
import { readdirSync, readFileSync } from 'node:fs';
import { chromium } from 'playwright-core';
import { within } from './timing.mjs';

export const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

// WebGL through SwiftShader, on any machine, GPU or none; nothing that phones home at start-up, and no host
// name resolves, so the only site the browser can reach is the test's own server on 127.0.0.1.
const FLAGS = [
    '--headless=new',
    '--use-angle=swiftshader',
    '--enable-unsafe-swiftshader',
    '--no-first-run',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1',
    '--lang=en-US',
];

// Records what a page does wrong: uncaught exceptions, console errors, an abort, a crash, a request that
// fails or gets an error status, and any request that leaves the test's origin.
function watch(page, origin, problems, network) {
    const note = (what) => problems.push(what);
    page.on('pageerror', (error) => note(`uncaught exception: ${error.message}`));
    page.on('crash', () => note('the page crashed'));
    page.on('console', (message) => {
        const text = message.text();
        if (message.type() === 'error') note(`console error: ${text}`);
        else if (/\bAborted\(/.test(text)) note(`abort: ${text}`);
    });
    page.on('request', (request) => {
        const url = request.url();
        if (/^https?:/.test(url) && !url.startsWith(origin + '/')) note(`request outside ${origin}: ${url}`);
    });
    page.on('requestfailed', (request) => {
        if (network.online) note(`request failed: ${request.url()} (${request.failure()?.errorText})`);
    });
    page.on('response', (response) => {
        if (response.status() >= 400) note(`HTTP ${response.status()} for ${response.url()}`);
    });
}

function mainProcessOf(profile) {
    const flag = `--user-data-dir=${profile}`;
    for (const entry of readdirSync('/proc')) {
        if (!/^\d+$/.test(entry)) continue;
        let args;
        try {
            args = readFileSync(`/proc/${entry}/cmdline`, 'utf8').split('\0');
        } catch {
            continue;
        }
        if (args.includes(flag) && !args.some((arg) => arg.startsWith('--type='))) return Number(entry);
    }
    return null;
}

// chromium: the executable; profile: its user data folder (kept across starts by the caller); device: DESKTOP
// or PHONE; origin: the one site the pages may talk to; network.online: false while the server is down on
// purpose, when failed requests are what the test wants.
export async function startBrowser({ chromium: executablePath, profile, device, origin, problems, network }) {
    const context = await chromium.launchPersistentContext(profile, {
        executablePath,
        headless: true,
        // The sandbox needs a user namespace, which root does not get.
        chromiumSandbox: process.getuid?.() !== 0,
        args: FLAGS,
        locale: 'en-US',
        ...device,
    });
    context.on('page', (page) => watch(page, origin, problems, network));
    const page = context.pages()[0] ?? (await context.newPage());
    watch(page, origin, problems, network);
    const closed = new Promise((done) => context.once('close', done));
    return {
        context,
        page,
        close: () => context.close(),
        // SIGKILL to the browser and every process of its group (Playwright starts it as a group leader): none of them
        // gets to write anything more, as when a phone's system ends the browser.
        async kill() {
            const pid = mainProcessOf(profile);
            if (!pid) throw new Error(`no chromium process found for the profile ${profile}`);
            const group = Number(readFileSync(`/proc/${pid}/stat`, 'utf8').split(') ')[1].split(' ')[2]);
            process.kill(group === pid ? -pid : pid, 'SIGKILL');
            await within(30_000, 'the browser did not go away after SIGKILL', closed);
        },
    };
}
