// The core's layout table, as the C++ program layout_json prints it under node (see
// layout_json.cpp), with the absolute place of each object in the window.
import { execFileSync } from 'node:child_process';

// Runs the program; returns { clientWidth, clientHeight, records, panelColours, record(name),
// place(record) }. place gives { x, y } in the window's client area: a child is laid out
// relative to its parent panel.
export function readLayout(program) {
    const table = JSON.parse(execFileSync(process.execPath, [program], { encoding: 'utf8', timeout: 30000 }));
    const byName = new Map(table.records.map((r) => [r.name, r]));
    const record = (name) => byName.get(name);
    const place = (r) => {
        let x = 0;
        let y = 0;
        for (let at = r; at.kind !== 'window'; at = record(at.parent)) {
            x += at.left;
            y += at.top;
        }
        return { x, y };
    };
    return { ...table, record, place };
}
