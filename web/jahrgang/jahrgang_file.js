// Reading a file chosen or dropped on the page: its bytes are handed to the reader piece by
// piece, for up to 25 ms in a task, then again after the next painted frame, saying how far it
// is. A file chosen while another is still being read stops the other's rest, so that the two
// never mix.
/* exported jahrgangFile */

// Makes the file input and a drop read the file with the program's reader (jahrgang_view.js):
// begin() returns where the pieces go, feed(part, at) puts one there, reads it and says whether
// the file is still readable, finish() ends the file.
function jahrgangFile(view, piece, reader) {
    var element = document.getElementById('jahrgang');
    var input = document.getElementById('jahrgang-file');
    var status = document.getElementById('jahrgang-status');
    var reads = 0;
    function feed(read, bytes, start, at) {
        if (read !== reads)
            return;
        var until = performance.now() + 25;
        while (start < bytes.length && performance.now() < until) {
            var part = bytes.subarray(start, start + piece);
            start = reader.feed(part, at) ? start + part.length : bytes.length;
        }
        if (start < bytes.length) {
            view.progress('Gelesen: ' + Math.floor(100 * start / bytes.length) + ' %');
            view.afterFrame(function() { feed(read, bytes, start, at); });
        } else {
            reader.finish();
        }
    }
    function readFile(file) {
        var read = ++reads;
        view.file = file.name;
        status.textContent = '„' + file.name + '“ wird gelesen …';
        file.arrayBuffer().then(
            function(data) {
                if (read !== reads)
                    return;
                feed(read, new Uint8Array(data), 0, reader.begin());
            },
            function() {
                if (read !== reads)
                    return;
                reader.begin();
                view.fileError('Die Datei lässt sich nicht lesen.');
            });
    }
    input.addEventListener('change', function() {
        if (input.files.length)
            readFile(input.files[0]);
    });
    // A file dropped anywhere on the page while the view shows; elsewhere the page is left alone.
    function carriesFiles(event) {
        return location.hash === '#jahrgang' && event.dataTransfer &&
            Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
    }
    document.addEventListener('dragover', function(event) {
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        event.dataTransfer.dropEffect = 'copy';
        element.classList.add('dragging');
    });
    document.addEventListener('dragleave', function(event) {
        if (!event.relatedTarget)
            element.classList.remove('dragging');
    });
    document.addEventListener('drop', function(event) {
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        element.classList.remove('dragging');
        if (event.dataTransfer.files.length)
            readFile(event.dataTransfer.files[0]);
    });
}
