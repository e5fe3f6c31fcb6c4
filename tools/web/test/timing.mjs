// Waiting in the browser test: for a condition, or for a promise, each with a time limit.
const POLL_MS = 100;

export const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

// Settles as promise does, or fails saying `what` after timeoutMs.
export function within(timeoutMs, what, promise) {
    let timer;
    const late = new Promise((_, fail) => {
        timer = setTimeout(() => fail(new Error(`${what} within ${timeoutMs / 1000} s`)), timeoutMs);
    });
    return Promise.race([promise, late]).finally(() => clearTimeout(timer));
}

// Polls probe() until it returns something truthy, and returns that; fails saying `what` after timeoutMs.
export async function waitFor(what, timeoutMs, probe) {
    const deadline = Date.now() + timeoutMs;
    for (;;) {
        const value = await probe();
        if (value) return value;
        if (Date.now() > deadline) throw new Error(`${what} within ${timeoutMs / 1000} s`);
        await sleep(POLL_MS);
    }
}
