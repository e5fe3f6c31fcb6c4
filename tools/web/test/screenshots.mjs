// Screenshots the test keeps for people to look at, and what it checks of them: the device's pixel size, and
// a picture rather than one flat colour (a canvas WebGL never drew on).
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';

const MIN_COLOURS = 16;

// Distinct colours on a 64 x 64 grid of the picture, counted by the page's own PNG decoder.
function coloursOf(page, png) {
    return page.evaluate(async (base64) => {
        const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
        const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
        const canvas = new OffscreenCanvas(64, 64);
        const context = canvas.getContext('2d');
        context.drawImage(bitmap, 0, 0, 64, 64);
        const pixels = new Uint32Array(context.getImageData(0, 0, 64, 64).data.buffer);
        return new Set(pixels).size;
    }, png.toString('base64'));
}

// The PNG's width and height, from its header.
const sizeOf = (png) => ({ width: png.readUInt32BE(16), height: png.readUInt32BE(20) });

// name starts with the device's name: "phone-..." or "desktop-...".
export async function screenshot(page, folder, name) {
    const png = await page.screenshot();
    const file = join(folder, `${name}.png`);
    writeFileSync(file, png);
    return { name, file, ...sizeOf(png), colours: await coloursOf(page, png) };
}

// devices: { phone: PHONE, desktop: DESKTOP }; every device must have at least one screenshot.
export function checkScreenshots(shots, devices, folder) {
    const faults = [];
    for (const [device, { viewport, deviceScaleFactor }] of Object.entries(devices)) {
        const width = viewport.width * deviceScaleFactor;
        const height = viewport.height * deviceScaleFactor;
        const ofDevice = shots.filter((shot) => shot.name.startsWith(`${device}-`));
        if (!ofDevice.length) faults.push(`no ${device} screenshot`);
        for (const shot of ofDevice) {
            if (shot.width !== width || shot.height !== height)
                faults.push(`${shot.name}.png is ${shot.width}x${shot.height}, not ${width}x${height}`);
            if (shot.colours < MIN_COLOURS) faults.push(`${shot.name}.png is nearly one colour (${shot.colours})`);
        }
    }
    if (faults.length) throw new Error(faults.join('; '));
    return `${shots.length} in ${folder}: ${shots.map((shot) => shot.name).join(', ')}`;
}
