// A classroom on the real socket.io library. It prints its port, and ends with its input.
const server = require('http').createServer();
const timing = { pingInterval: 1000, pingTimeout: 3000 };
const io = require('socket.io')(server, timing);

io.on('connection', socket => {
    const { role, group, token } = socket.handshake.query;
    if (role !== 'teach' || group !== '11' || !token)
        return socket.disconnect(true);

    socket.on('start_lesson', () => socket.emit('info_lesson', { users: [111], group_info: {} }));

    // Only a client that keeps pinging is still here to see the second pupil arrive.
    socket.on('send_switch', kind => {
        if (kind === 'eabacus')
            setTimeout(() => socket.emit('connect_student', 112), timing.pingInterval + timing.pingTimeout + 500);
    });

    socket.on('generate_sequance_custom', exercise => {
        const sum = exercise.sequence.reduce((total, number) => total + Number(number), 0);
        const result = { ...exercise, speed: exercise.speed * 1000, hashSequence: 'first' };
        socket.emit('sequance', result);
        socket.emit('result', { response: String(sum), token: 111, result });
        socket.emit('result', { response: String(sum + 1), token: 112, result });
    });
});

server.listen(0, '127.0.0.1', () => console.log(server.address().port));
process.stdin.on('end', () => process.exit()).resume();
