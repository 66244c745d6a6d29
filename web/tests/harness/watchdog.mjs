// Ends the test process after a time limit, after stopping what it started, so that no browser
// outlives a test that hangs (ctest's TIMEOUT is the last resort, set above this limit).
export function startWatchdog(ms, stop) {
    const timer = setTimeout(async () => {
        console.error(`watchdog: still running after ${ms} ms, stopping`);
        try {
            await stop();
        } finally {
            process.exit(1);
        }
    }, ms);
    timer.unref();
    return () => clearTimeout(timer);
}
