#!/usr/bin/env python3
"""Analytics delivery through the real binary, against `stylora collector`
behind a proxy that misbehaves as networks and collectors do.

  delivery_kill_test.py STYLORA --kills N     kill the game N times while it sends
  delivery_kill_test.py STYLORA --offline     a whole game offline, then online

Checks that every event the game put in its traces reaches the collector
exactly once, in order within each session, and that the collector's secret
shows nowhere but the settings store.
"""
import argparse, os, random, socket, sqlite3, subprocess, sys, tempfile, threading, time

SECRET = "sEcReT-9f3a1c"


def free_port():
    s = socket.socket()
    s.bind(("127.0.0.1", 0))
    port = s.getsockname()[1]
    s.close()
    return port


def read_message(sock):
    """One HTTP message: (head bytes, body bytes), or None when the peer went away."""
    data = b""
    while b"\r\n\r\n" not in data:
        chunk = sock.recv(65536)
        if not chunk:
            return None
        data += chunk
    head, body = data.split(b"\r\n\r\n", 1)
    length = 0
    for line in head.split(b"\r\n")[1:]:
        name, _, value = line.partition(b":")
        if name.strip().lower() == b"content-length":
            length = int(value.strip())
    while len(body) < length:
        chunk = sock.recv(65536)
        if not chunk:
            return None
        body += chunk
    return head, body


class FaultyProxy:
    """Forwards one request a connection to the collector, or fails it: a 500,
    a 429 with Retry-After, a slow answer, a connection dropped mid-body, or an
    answer lost after the collector kept the batch."""

    def __init__(self, target_port, seed):
        self.target = target_port
        self.rng = random.Random(seed)
        self.faults = True
        self.counts = {}
        self.sock = socket.socket()
        self.sock.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(64)
        self.port = self.sock.getsockname()[1]
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while True:
            conn, _ = self.sock.accept()
            threading.Thread(target=self.serve, args=(conn,), daemon=True).start()

    def serve(self, conn):
        try:
            with conn:
                conn.settimeout(30)
                msg = read_message(conn)
                if msg is None:
                    return
                head, body = msg
                fault = "pass"
                if self.faults:
                    fault = self.rng.choices(["pass", "500", "429", "slow", "drop_mid_body", "lost_answer"],
                                             [40, 15, 10, 10, 10, 15])[0]
                self.counts[fault] = self.counts.get(fault, 0) + 1
                if fault == "500":
                    conn.sendall(b"HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\nConnection: close\r\n\r\n")
                    return
                if fault == "429":
                    conn.sendall(b"HTTP/1.1 429 Too Many Requests\r\nRetry-After: 1\r\nContent-Length: 0\r\n"
                                 b"Connection: close\r\n\r\n")
                    return
                if fault == "drop_mid_body":
                    conn.shutdown(socket.SHUT_RDWR)  # as if the link went while the body was on its way
                    return
                if fault == "slow":
                    time.sleep(1.5)
                with socket.create_connection(("127.0.0.1", self.target)) as up:
                    up.sendall(head + b"\r\n\r\n" + body)
                    answer = read_message(up)
                if answer is None or fault == "lost_answer":
                    return
                conn.sendall(answer[0] + b"\r\n\r\n" + answer[1])
        except OSError:
            pass


def game(binary, data, trace, url, extra, kill_after=None, log=None):
    cmd = [binary, "--headless", "--data-dir", data, "--trace", trace, "--autoplay", "1",
           "--set-string", "AnalyticsUrl=" + url, "--set-string", "AnalyticsAppId=1:stylora:test",
           "--set-string", "AnalyticsSecret=" + SECRET] + extra
    p = subprocess.Popen(cmd, stdout=log, stderr=log)
    if kill_after is None:
        return p.wait(timeout=300)
    try:
        p.wait(timeout=kill_after)
    except subprocess.TimeoutExpired:
        p.kill()
        p.wait()
    return None


def traced_events(traces):
    import json
    acked = []
    for t in traces:
        if not os.path.exists(t):
            continue
        with open(t, encoding="utf-8", errors="replace") as f:
            for line in f:
                try:
                    r = json.loads(line)
                except ValueError:
                    continue  # the line a kill cut short
                if r.get("kind") == "event" and "seq" in r:
                    acked.append((r["seq"], r["name"]))
    return acked


def queued(data):
    db = os.path.join(data, "analytics.sqlite")
    if not os.path.exists(db):
        return 0
    with sqlite3.connect(db) as c:
        return c.execute("SELECT COUNT(*) FROM events").fetchone()[0]


def drain(binary, data, work, url, log, traces):
    for i in range(30):
        trace = os.path.join(work, f"drain{i}.jsonl")
        traces.append(trace)
        game(binary, data, trace, url, ["--seed", str(1000 + i), "--max-seconds", "5"], log=log)
        if queued(data) == 0:
            return True
    return False


def check(collector_db, traces, work, failures):
    acked = traced_events(traces)
    with sqlite3.connect(collector_db) as c:
        rows = c.execute("SELECT seq, raw_name, session_id FROM events ORDER BY id").fetchall()
        rejected = c.execute("SELECT COUNT(*) FROM rejected").fetchone()[0]
    got = [(seq, name) for seq, name, _ in rows]
    missing = set(acked) - set(got)
    if missing:
        failures.append(f"{len(missing)} acknowledged events never reached the collector, e.g. {sorted(missing)[:5]}")
    if len(got) != len(set(got)):
        failures.append("an event was stored twice")
    last = {}
    for seq, _, session in rows:
        if seq <= last.get(session, 0):
            failures.append(f"session {session}: event {seq} arrived after {last[session]}")
            break
        last[session] = seq
    if rejected:
        failures.append(f"the collector rejected {rejected} events")
    for name in os.listdir(work):
        if name.startswith("settings"):
            continue  # the store is where the secret is kept
        path = os.path.join(work, name)
        if os.path.isfile(path):
            with open(path, "rb") as f:
                if SECRET.encode() in f.read():
                    failures.append(f"the secret shows in {name}")
    return len(acked), len(got)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("binary")
    ap.add_argument("--kills", type=int, default=0)
    ap.add_argument("--offline", action="store_true")
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    rng = random.Random(a.seed)
    failures = []
    with tempfile.TemporaryDirectory() as work:
        data = os.path.join(work, "data")
        collector_db = os.path.join(work, "collector.sqlite")
        port = free_port()
        log = open(os.path.join(work, "log.txt"), "w")
        env = dict(os.environ, STYLORA_COLLECTOR_SECRET=SECRET)
        collector = subprocess.Popen([a.binary, "collector", "--port", str(port), "--db", collector_db],
                                     stdout=log, stderr=log, env=env)
        try:
            for _ in range(100):
                try:
                    socket.create_connection(("127.0.0.1", port)).close()
                    break
                except OSError:
                    time.sleep(0.05)
            proxy = FaultyProxy(port, a.seed)
            url = f"http://127.0.0.1:{proxy.port}/mp/collect"
            dead = f"http://127.0.0.1:{free_port()}/mp/collect"  # a refused connection
            traces = []
            if a.offline:
                proxy.faults = False
                traces.append(os.path.join(work, "offline.jsonl"))
                game(a.binary, data, traces[-1], url, ["--seed", "3", "--offline"], log=log)
                with sqlite3.connect(collector_db) as c:
                    early = c.execute("SELECT COUNT(*) FROM events").fetchone()[0]
                if early:
                    failures.append(f"{early} events were sent while the device was offline")
                if queued(data) == 0:
                    failures.append("the offline game queued nothing")
            for i in range(a.kills):
                trace = os.path.join(work, f"kill{i}.jsonl")
                traces.append(trace)
                game(a.binary, data, trace, dead if i % 10 == 0 else url, ["--seed", str(i + 1)],
                     kill_after=rng.uniform(0.05, 1.2), log=log)
            proxy.faults = False
            if not drain(a.binary, data, work, url, log, traces):
                failures.append(f"the queue never emptied ({queued(data)} left)")
            log.flush()
            acked, got = check(collector_db, traces, work, failures)
            print(f"{a.kills} kills, {acked} events acknowledged in traces, {got} at the collector; "
                  f"proxy: {proxy.counts}")
        finally:
            collector.terminate()
            collector.wait(timeout=10)
            log.close()
            if failures:
                print(open(os.path.join(work, "log.txt")).read()[-3000:])
    for f in failures:
        print("FAIL:", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
