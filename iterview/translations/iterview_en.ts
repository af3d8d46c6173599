<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ru">
<context>
    <name>Program</name>
    <message>
        <source>Демпфирование итераций</source>
        <translation>Damping an iteration</translation>
    </message>
    <message>
        <source>Расходящийся итерационный процесс и его сходящийся демпфированный двойник.</source>
        <translation>A divergent iteration and its convergent damped twin.</translation>
    </message>
</context>
</TS>
