// Weeks are counted in calendar days, so a change of daylight-saving time does not shift them.
const daysBefore = (date, days) =>
  new Date(date.getFullYear(), date.getMonth(), date.getDate() - days).getTime();

/** Monday 00:00, local time, of the week that holds the Unix time `ts`, in milliseconds. */
function weekStart(ts) {
  const date = new Date(ts * 1000);
  return daysBefore(date, (date.getDay() + 6) % 7);
}

/** `{ start, secs, n }` for each of the last `weeks` weeks, up to the current one. */
export function weeklyBuckets(sessions, weeks) {
  const monday = new Date(weekStart(Date.now() / 1000));
  const buckets = new Map();
  for (let ago = weeks - 1; ago >= 0; ago--) {
    const start = daysBefore(monday, 7 * ago);
    buckets.set(start, { start, secs: 0, n: 0 });
  }
  for (const { start, secs } of sessions) {
    const bucket = buckets.get(weekStart(start));
    if (!bucket) continue;
    bucket.secs += secs;
    bucket.n += 1;
  }
  return [...buckets.values()];
}
