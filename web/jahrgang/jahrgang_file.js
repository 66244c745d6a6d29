// Reading a file chosen or dropped on the page: its bytes come from the file as a stream, and
// are handed to the reader piece by piece as they come, for up to the view's kTaskMs in a task,
// then again after the next painted frame, saying how far it is. So the page never holds more
// of the file than the stream has ready. A file chosen while another is still being read stops
// the other's rest, so that the two never mix.
//
// Needs of the view (jahrgang_view.js): kTaskMs, progress, afterFrame and fileError; the file's
// name goes to view.file. Needs the program's reader (jahrgang_view.js: bind): begin() returns
// where the pieces go, feed(part, at) puts one of at most `piece` bytes there, reads it and says
// whether the file is still readable, finish() ends the file.
// Gives nothing: it answers the file input and a drop on the page.
/* exported jahrgangFile */

function jahrgangFile(view, piece, reader) {
    const element = document.getElementById('jahrgang');
    const input = document.getElementById('jahrgang-file');
    const status = document.getElementById('jahrgang-status');
    let reads = 0;

    // The file's bytes in pieces of at most `piece` bytes, as the stream gives them. Throws when
    // the file cannot be read (removed or changed since it was chosen, say).
    async function* piecesOf(stream) {
        for (;;) {
            const chunk = await stream.read();
            if (chunk.done)
                return;
            for (let start = 0; start < chunk.value.length; start += piece)
                yield chunk.value.subarray(start, start + piece);
        }
    }

    async function readFile(file) {
        const read = ++reads;
        view.file = file.name;
        status.textContent = `„${file.name}“ wird gelesen …`;
        const stream = file.stream().getReader();
        const stop = () => stream.cancel().catch(() => {});
        const pieces = piecesOf(stream);
        let at = null;  // where the pieces go, once the first has come
        let fed = 0;
        let until = performance.now() + view.kTaskMs;
        for (;;) {
            const next = await pieces.next().catch(() => null);
            if (read !== reads) {
                stop();
                return;
            }
            if (!next) {
                // What was read of it is forgotten.
                reader.begin();
                view.fileError('Die Datei lässt sich nicht lesen.');
                return;
            }
            if (at === null)
                at = reader.begin();
            if (next.done)
                break;
            if (!reader.feed(next.value, at)) {
                // Nothing after this makes the file readable again.
                stop();
                break;
            }
            fed += next.value.length;
            if (fed < file.size && performance.now() >= until) {
                view.progress(`Gelesen: ${Math.floor(100 * fed / file.size)} %`);
                await new Promise((resolve) => view.afterFrame(resolve));
                if (read !== reads) {
                    stop();
                    return;
                }
                until = performance.now() + view.kTaskMs;
            }
        }
        reader.finish();
    }

    input.addEventListener('change', () => {
        if (input.files.length)
            readFile(input.files[0]);
    });
    // A file dropped anywhere on the page while the view shows; elsewhere the page is left alone.
    function carriesFiles(event) {
        return location.hash === '#jahrgang' && event.dataTransfer &&
            Array.prototype.includes.call(event.dataTransfer.types, 'Files');
    }
    document.addEventListener('dragover', (event) => {
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
        element.classList.add('dragging');
    });
    document.addEventListener('dragleave', (event) => {
        if (!event.relatedTarget)
            element.classList.remove('dragging');
    });
    document.addEventListener('drop', (event) => {
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        element.classList.remove('dragging');
        if (event.dataTransfer.files.length)
            readFile(event.dataTransfer.files[0]);
    });

    return {};
}
